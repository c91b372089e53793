/*
 * Builds the non-modal rolling-code settings dialog and moves values between the record from
 * rolling_record_from_image and the fields. FormShow runs on each show made by the program and
 * sets the two enable boxes, the ID length, and the address, value, step, counter and maximum
 * fields from that record. When OK is clicked, entries collects the fields as text for
 * store_rolling_record. The two enable boxes are linked unless current_has_independent_count_limit
 * is true. OK and Cancel both hide the dialog and re-enable the main window; the instance is kept
 * in FrmDynamicID.
 */
#include "gui/rolling_code_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstdio>

// Set by open to the newest dialog; nothing here clears it.
TFrmDynamicID* FrmDynamicID = nullptr;

namespace {

// Prefixed upper-case hex padded to digits: (0x1800, 4) gives "0x1800", (5, 2) gives "0x05", and
// (0xFFFFFFFF, 8) gives "0xFFFFFFFF", which fits the 16-byte buffer.
QString hex_box(uint32_t value, int digits) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%0*X", digits, value);
    return QString::fromLatin1(b);
}

QLabel* named_label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* named_edit(QWidget* parent, const QString& name, const char* text) {
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(name);
    return e;
}

} // namespace

TFrmDynamicID::TFrmDynamicID(QWidget* mainWindow) : LocalDialog(mainWindow), main_(mainWindow) {
    setObjectName("FrmDynamicID");
    setWindowTitle("RollingCode");
    setModal(false);

    rbDisable_ = new QCheckBox(QString::fromUtf8("使能滚动码ID"), this);
    rbDisable_->setObjectName("rbDisable");
    nmDisable_ = new QCheckBox(QString::fromUtf8("使能烧写数量"), this);
    nmDisable_->setObjectName("nmDisable");

    LabRCLength_ = named_label(this, "LabRCLength", "滚动码ID长度：");
    const char* lengthTexts[4] = {"1字节长", "2字节长", "3字节长", "4字节长"};
    // The length buttons are set by the routines only; none of them is exclusive
    // by itself, so a button group is not used.
    for (int i = 0; i < 4; ++i) {
        // Named rbLength01 to rbLength04, matching lengths 1 to 4.
        rbLength_[i] = new QRadioButton(QString::fromUtf8(lengthTexts[i]), this);
        rbLength_[i]->setObjectName(QString("rbLength0%1").arg(i + 1));
        rbLength_[i]->setAutoExclusive(false);
    }

    Label1_ = named_label(this, "Label1", "滚码ID存储地址：");
    Label13_ = named_label(this, "Label13", "(从左至右为高地址->低地址)");
    Label2_ = named_label(this, "Label2", "滚码ID初始值：");
    const char* addrDefaults[4] = {"0x0001", "0x0002", "0x0003", "0x0004"};
    const char* vaDefaults[4] = {"0x01", "0x00", "0x00", "0x00"};
    for (int k = 0; k < 4; ++k) {
        // Boxes are indexed by byte k, with k 0 the lowest byte; the grid places byte 3 at the
        // left.
        addr_[k] = named_edit(this, QString("Addr%1").arg(k), addrDefaults[k]);
        va_[k] = named_edit(this, QString("Va%1").arg(k), vaDefaults[k]);
        // A byte box hidden by a shorter ID keeps its place, so the layout (and
        // the length buttons under the mouse) stays where it is.
        for (QLineEdit* e : {addr_[k], va_[k]}) {
            QSizePolicy p = e->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            e->setSizePolicy(p);
        }
    }
    Label3_ = named_label(this, "Label3", "步进值：");
    Vindex_ = named_edit(this, "Vindex", "0x01");
    Label11_ = named_label(this, "Label11", "滚码ID最大值：");
    MaxID_ = named_edit(this, "MaxID", "0xffffffff");
    Label4_ = named_label(this, "Label4", "烧写数量限制:");
    Counter_ = named_edit(this, "Counter", "0xffffffff");

    btOK_ = new QPushButton(QString::fromUtf8("确定"), this);
    btOK_->setObjectName("btOK");
    btCancle_ = new QPushButton(QString::fromUtf8("取消"), this);
    btCancle_->setObjectName("btCancle");

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(rbDisable_, row, 0, 1, 2);
    // The row++ in the last call of a row moves the next widgets to the next grid row.
    grid->addWidget(nmDisable_, row++, 2, 1, 3);
    grid->addWidget(LabRCLength_, row, 0);
    for (int i = 0; i < 4; ++i) grid->addWidget(rbLength_[i], row, 1 + i);
    ++row;
    grid->addWidget(Label1_, row, 0);
    // Byte k goes in column 1 + (3 - k): byte 3 in column 1 and byte 0 in column 4, so the boxes
    // read from high to low, left to right.
    for (int k = 3; k >= 0; --k) grid->addWidget(addr_[k], row, 1 + (3 - k));  // byte 3 at the left
    ++row;
    grid->addWidget(Label13_, row++, 1, 1, 4);
    grid->addWidget(Label2_, row, 0);
    for (int k = 3; k >= 0; --k) grid->addWidget(va_[k], row, 1 + (3 - k));
    ++row;
    grid->addWidget(Label3_, row, 0);
    grid->addWidget(Vindex_, row++, 1);
    grid->addWidget(Label11_, row, 0);
    grid->addWidget(MaxID_, row++, 1, 1, 2);
    grid->addWidget(Label4_, row, 0);
    grid->addWidget(Counter_, row++, 1, 1, 2);

    auto* notes = new QVBoxLayout;
    for (const char* t : {"滚动码功能说明：", "1.当烧已烧写芯片数量没有达到限制数量，", "而滚动码ID大于最大值",
                          "滚动码ID会从初始值开始。", "2.步进值只支持正整数和0", "3.输入十六进制数时必须： 0xff格式"})
        notes->addWidget(new QLabel(QString::fromUtf8(t), this));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancle_);

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(notes);
    top->addLayout(buttons);

    connect(rbDisable_, &QCheckBox::clicked, this, [this] { rbDisableClick(); });
    connect(nmDisable_, &QCheckBox::clicked, this, [this] { nmDisableClick(); });
    connect(rbLength_[0], &QRadioButton::clicked, this, [this] { rbLength01Click(); });
    connect(rbLength_[1], &QRadioButton::clicked, this, [this] { rbLength02Click(); });
    connect(rbLength_[2], &QRadioButton::clicked, this, [this] { rbLength03Click(); });
    connect(rbLength_[3], &QRadioButton::clicked, this, [this] { rbLength04Click(); });
    connect(btOK_, &QPushButton::clicked, this, [this] { btOKClick(); });
    connect(btCancle_, &QPushButton::clicked, this, [this] { btCancleClick(); });
}

TFrmDynamicID* TFrmDynamicID::open(QWidget* mainWindow) {
    auto* dlg = new TFrmDynamicID(mainWindow);
    // Closing does not delete the dialog; OK and Cancel only hide it.
    dlg->setAttribute(Qt::WA_DeleteOnClose, false);
    FrmDynamicID = dlg;
    dlg->show();
    // Centred over the main window after show, when rect() has the dialog's size.
    if (mainWindow) dlg->move(mainWindow->geometry().center() - dlg->rect().center());
    return dlg;
}

void TFrmDynamicID::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The fields are reloaded from the record only on shows made by the program.
    if (!event->spontaneous()) FormShow();
}

void TFrmDynamicID::select_length(int length) {
    // Ticks only the button for length and shows the byte boxes 0 to length - 1: length 2 ticks
    // rbLength_[1] and shows Addr0, Addr1, Va0 and Va1. Hidden value boxes are reset to 0x00, and
    // for length 3 the unused address box 3 is set to 0x0000.
    for (int i = 0; i < 4; ++i) rbLength_[i]->setChecked(i + 1 == length);
    for (int k = 0; k < 4; ++k) {
        addr_[k]->setVisible(k < length);
        va_[k]->setVisible(k < length);
    }
    for (int k = length; k < 4; ++k) va_[k]->setText("0x00");
    if (length == 3) addr_[3]->setText("0x0000");
}

void TFrmDynamicID::set_rolling_controls_enabled(bool enabled) {
    // Counter_ and Label4_ are left alone here; they follow the count box in nmDisableClickSet.
    for (auto* b : rbLength_) b->setEnabled(enabled);
    for (int k = 0; k < 4; ++k) {
        addr_[k]->setEnabled(enabled);
        va_[k]->setEnabled(enabled);
    }
    Vindex_->setEnabled(enabled);
    MaxID_->setEnabled(enabled);
    for (QLabel* l : {LabRCLength_, Label1_, Label13_, Label2_, Label3_, Label11_}) l->setEnabled(enabled);
}

void TFrmDynamicID::rbLength01Click() { rbLength01ClickSet(); }
void TFrmDynamicID::rbLength02Click() { rbLength02ClickSet(); }
void TFrmDynamicID::rbLength03Click() { rbLength03ClickSet(); }
void TFrmDynamicID::rbLength04Click() { rbLength04ClickSet(); }
void TFrmDynamicID::rbDisableClick() { rbDisableClickSet(); }
void TFrmDynamicID::nmDisableClick() { nmDisableClickSet(); }

void TFrmDynamicID::rbDisableClickSet() {
    const bool on = rbDisable_->isChecked();
    // Every toggle of the rolling box resets the length to 1 byte.
    select_length(1);
    set_rolling_controls_enabled(on);
    // Without an independent count limit the two boxes are kept equal: the other box is set and
    // its handler is run. The inequality check ends the mutual calls after one round, because the
    // other handler finds the boxes already equal.
    if (!current_has_independent_count_limit() && nmDisable_->isChecked() != on) {
        nmDisable_->setChecked(on);
        nmDisableClickSet();
    }
}

void TFrmDynamicID::nmDisableClickSet() {
    const bool on = nmDisable_->isChecked();
    Counter_->setEnabled(on);
    Label4_->setEnabled(on);
    if (!current_has_independent_count_limit() && rbDisable_->isChecked() != on) {
        rbDisable_->setChecked(on);
        rbDisableClickSet();
    }
}

// Unticks rolling, ticks length 4 and shows all byte boxes, but disables them with the other
// rolling and count fields; the count box's check state is left as it is.
void TFrmDynamicID::FormShowVerifyOff() {
    rbDisable_->setChecked(false);
    for (int i = 0; i < 4; ++i) rbLength_[i]->setChecked(i == 3);
    set_rolling_controls_enabled(false);
    Counter_->setEnabled(false);
    Label4_->setEnabled(false);
    for (int k = 0; k < 4; ++k) {
        addr_[k]->setVisible(true);
        va_[k]->setVisible(true);
    }
}

void TFrmDynamicID::FormShow() {
    const RollingRecord r = rolling_record_from_image();
    // setChecked emits no clicked signal, so the matching Set handler is run by hand to apply its
    // enables and the link between the boxes.
    const auto apply = [this](QCheckBox* box, bool on) {
        box->setChecked(on);
        if (box == rbDisable_) rbDisableClickSet();
        else nmDisableClickSet();
    };
    // r[0] chooses the mode; a value matching none of the four cases leaves both boxes as they
    // were.
    switch (r[0]) {
    case kRollingAndCount:
        apply(rbDisable_, true);
        apply(nmDisable_, true);
        break;
    case kCountOnly:
        apply(rbDisable_, false);
        apply(nmDisable_, true);
        break;
    case kRollingOnly:
        apply(rbDisable_, true);
        apply(nmDisable_, false);
        break;
    case kRollingOff:
        FormShowVerifyOff();
        break;
    default:
        break;
    }
    // r[1] chooses the length handler; any value other than 1, 2 or 3 takes the length-4 one.
    switch (r[1]) {
    case 1: rbLength01ClickSet(); break;
    case 2: rbLength02ClickSet(); break;
    case 3: rbLength03ClickSet(); break;
    default: rbLength04ClickSet(); break;
    }
    // Reads width bytes starting at index at, the first byte the most significant: bytes 0x18 and
    // 0x00 give 0x1800.
    const auto be = [&r](int at, int width) {
        uint32_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | r[static_cast<size_t>(at + i)];
        return v;
    };
    // Address k comes from bytes 2 + 2k and 3 + 2k: address 0 from r[2] and r[3], address 3 from
    // r[8] and r[9].
    for (int k = 0; k < 4; ++k) addr_[k]->setText(hex_box(be(2 + 2 * k, 2), 4));
    // Value byte k comes from r[13 - k]: byte 0 from r[13], down to byte 3 from r[10].
    for (int k = 0; k < 4; ++k) va_[k]->setText(hex_box(r[static_cast<size_t>(13 - k)], 2));
    Vindex_->setText(hex_box(r[14], 2));
    // The counter comes from r[15] to r[18] and the maximum from r[27] to r[30], four bytes each,
    // shown as eight digits.
    Counter_->setText(hex_box(be(15, 4), 8));
    MaxID_->setText(hex_box(be(27, 4), 8));
}

RollingEntries TFrmDynamicID::entries() const {
    RollingEntries e;
    e.rolling = rbDisable_->isChecked();
    e.count = nmDisable_->isChecked();
    // The length is the first ticked button among the first three, otherwise 4, so with no button
    // ticked the entries report 4.
    e.length = 4;
    for (int i = 0; i < 3; ++i)
        if (rbLength_[i]->isChecked()) {
            e.length = i + 1;
            break;
        }
    for (int k = 0; k < 4; ++k) {
        // The fields are passed as raw text and are not parsed here.
        e.addr[k] = addr_[k]->text().toStdString();
        e.va[k] = va_[k]->text().toStdString();
    }
    e.step = Vindex_->text().toStdString();
    e.counter = Counter_->text().toStdString();
    e.max_id = MaxID_->text().toStdString();
    return e;
}

void TFrmDynamicID::back_to_main() {
    // The dialog is hidden, not closed or deleted; the main window's btnConfig is re-enabled by
    // object name.
    hide();
    if (main_) {
        if (auto* b = main_->findChild<QWidget*>("btnConfig")) b->setEnabled(true);
        main_->setEnabled(true);
        main_->activateWindow();
        main_->setFocus();
    }
}

void TFrmDynamicID::btOKClick() {
    const RollingEntries e = entries();
    // If storing fails, the dialog stays open with the entries as typed and the main window is
    // left as it is.
    if (!store_rolling_record(e)) return;
    // The main window's btnVerify caption is set from the two enable states that were just stored.
    if (main_)
        if (auto* b = main_->findChild<QAbstractButton*>("btnVerify"))
            b->setText(QString::fromStdString(rolling_caption(e.rolling, e.count)));
    back_to_main();
}

// Nothing is stored; FormShow reloads the fields the next time the program shows the dialog.
void TFrmDynamicID::btCancleClick() { back_to_main(); }
