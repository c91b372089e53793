/*
 * Builds the non-modal programming dialog and passes it to program_chip as a ProgramPanel. The
 * private overrides expose the state of the download, ID and auto-increase boxes, and set the
 * status text, progress, next ID and control enables. open keeps one instance in the global
 * frmProgram and disables the main window; the exit button hides the dialog, re-enables the main
 * window and frees it with deleteLater. The ID edits and combo boxes write straight into the
 * shared working state from ws(), and FormShow reloads the fields from it on each show made by the
 * program. running_ blocks a second start and the exit button while program_chip runs.
 */
#include "gui/programming_dialog.h"

#include "core/working_state.h"
#include "core/hex_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstdio>

// The one live dialog, or null; cleared both by the destructor and by the destroyed hook set up in
// open.
TfrmProgram* frmProgram = nullptr;
// True from open until the exit button is clicked.
bool frmProgram_flag = false;

namespace {

// Upper-case hex of the low 32 bits, at least four digits: 0x1800 gives "1800", 0x12345 gives
// "12345", and -1 gives "FFFFFFFF" because the mask is applied before the unsigned cast.
QString hex4(int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%04llX", static_cast<unsigned long long>(v & 0xFFFFFFFF));
    return QString::fromLatin1(b);
}

QLabel* label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

TfrmProgram::TfrmProgram(QWidget* mainWindow) : LocalDialog(mainWindow), main_(mainWindow) {
    setObjectName("frmProgram");
    setWindowTitle(QString::fromUtf8("编程"));
    setModal(false);
    // "退出" is the only way out: no close button in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    gbxMemSpace_ = new QGroupBox(QString::fromUtf8("芯片存储空间"), this);
    gbxMemSpace_->setObjectName("gbxMemSpace");
    medStartAddr_ = new QLineEdit(gbxMemSpace_);
    medStartAddr_->setObjectName("medStartAddr");
    // Display only: FormShow fills the address range from the working state.
    medStartAddr_->setEnabled(false);
    medEndAddr_ = new QLineEdit(gbxMemSpace_);
    medEndAddr_->setObjectName("medEndAddr");
    medEndAddr_->setEnabled(false);
    auto* mem = new QGridLayout(gbxMemSpace_);
    mem->addWidget(label(gbxMemSpace_, "StaticText2", "起始地址"), 0, 0);
    mem->addWidget(medStartAddr_, 0, 1);
    mem->addWidget(label(gbxMemSpace_, "StaticText3", "结束地址"), 0, 2);
    mem->addWidget(medEndAddr_, 0, 3);

    cbxDownload_ = new QCheckBox(QString::fromUtf8("下载缓冲区数据"), this);
    cbxDownload_->setObjectName("cbxDownload");
    cbxIDconfig_ = new QCheckBox(QString::fromUtf8("烧录器件ID"), this);
    cbxIDconfig_->setObjectName("cbxIDconfig");

    gbxIDconfig_ = new QGroupBox(QString::fromUtf8("器件ID设置"), this);
    gbxIDconfig_->setObjectName("gbxIDconfig");
    // Lists only: a length or step outside the lists cannot be entered.
    cbbIDLen_ = new QComboBox(gbxIDconfig_);
    cbbIDLen_->setObjectName("cbbIDLen");
    cbbIDLen_->addItems({"2", "3"});
    // This default is overwritten by FormShow from the working state; at most four hex digits can
    // be entered.
    edtIDaddr_ = new QLineEdit("1800", gbxIDconfig_);
    edtIDaddr_->setObjectName("edtIDaddr");
    edtIDaddr_->setMaxLength(4);
    edtInitID_ = new QLineEdit("0000", gbxIDconfig_);
    edtInitID_->setObjectName("edtInitID");
    medNextID_ = new QLineEdit(gbxIDconfig_);
    medNextID_->setObjectName("medNextID");
    // Read-only; showNextId and show_next_id fill it.
    medNextID_->setEnabled(false);
    btnDecrease_ = new QPushButton(QString::fromUtf8("后退"), gbxIDconfig_);
    btnDecrease_->setObjectName("btnDecrease");
    btnIncrease_ = new QPushButton(QString::fromUtf8("前进"), gbxIDconfig_);
    btnIncrease_->setObjectName("btnIncrease");
    cbxIncrease_ = new QCheckBox(QString::fromUtf8("ID自动加"), gbxIDconfig_);
    cbxIncrease_->setObjectName("cbxIncrease");
    cbbStep_ = new QComboBox(gbxIDconfig_);
    cbbStep_->setObjectName("cbbStep");
    // Steps 1 to 8; cbbStepChange turns the chosen text into the step.
    for (int i = 1; i <= 8; ++i) cbbStep_->addItem(QString::number(i));
    auto* id = new QGridLayout(gbxIDconfig_);
    id->addWidget(label(gbxIDconfig_, "StaticText5", "ID长度(Byte)"), 0, 0);
    id->addWidget(cbbIDLen_, 0, 1);
    id->addWidget(label(gbxIDconfig_, "StaticText6", "ID起始地址"), 1, 0);
    id->addWidget(edtIDaddr_, 1, 1);
    id->addWidget(label(gbxIDconfig_, "StaticText7", "初始ID"), 2, 0);
    id->addWidget(edtInitID_, 2, 1);
    id->addWidget(label(gbxIDconfig_, "StaticText8", "下一个ID"), 3, 0);
    id->addWidget(medNextID_, 3, 1);
    id->addWidget(btnDecrease_, 3, 2);
    id->addWidget(btnIncrease_, 3, 3);
    id->addWidget(cbxIncrease_, 4, 0);
    id->addWidget(cbbStep_, 4, 1);

    StaticText4_ = new QLabel(this);
    StaticText4_->setObjectName("StaticText4");
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName("ProgressBar1");
    // Progress runs on a fixed 0 to 1280 scale; set_progress passes positions through unchanged.
    ProgressBar1_->setRange(0, 1280);
    ProgressBar1_->setValue(0);
    BitBtn1_ = new QPushButton(QString::fromUtf8("编程"), this);
    BitBtn1_->setObjectName("BitBtn1");
    BitBtn2_ = new QPushButton(QString::fromUtf8("退出"), this);
    BitBtn2_->setObjectName("BitBtn2");

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(cbxDownload_);
    boxes->addWidget(cbxIDconfig_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1_);
    buttons->addWidget(BitBtn2_);
    auto* top = new QVBoxLayout(this);
    top->addWidget(gbxMemSpace_);
    top->addLayout(boxes);
    top->addWidget(gbxIDconfig_);
    top->addWidget(StaticText4_);
    top->addWidget(ProgressBar1_);
    top->addLayout(buttons);
    top->addStretch();

    // Both hex edits have their keys filtered so that only hex digits reach them; see eventFilter.
    for (QLineEdit* e : {edtIDaddr_, edtInitID_}) e->installEventFilter(this);

    // clicked fires only on user action, so the setChecked calls in FormShow and open do not run
    // cbxIDconfigClick.
    connect(cbxIDconfig_, &QCheckBox::clicked, this, [this] { cbxIDconfigClick(); });
    // currentTextChanged also fires on programmatic changes, which is why FormShow and
    // showIDconfig block these combo boxes' signals while they set them.
    connect(cbbIDLen_, &QComboBox::currentTextChanged, this, [this] { cbbIDLenChange(); });
    // textChanged also fires on setText, so the setText calls in FormShow run these handlers and
    // write into the working state.
    connect(edtIDaddr_, &QLineEdit::textChanged, this, [this] { edtIDaddrChange(); });
    connect(edtInitID_, &QLineEdit::textChanged, this, [this] { edtInitIDChange(); });
    connect(btnIncrease_, &QPushButton::clicked, this, [this] { btnIncreaseClick(); });
    connect(btnDecrease_, &QPushButton::clicked, this, [this] { btnDecreaseClick(); });
    connect(cbbStep_, &QComboBox::currentTextChanged, this, [this] { cbbStepChange(); });
    connect(BitBtn1_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2_, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // The dialog starts with the ID group hidden and the shorter fixed height.
    setIdControlsVisible(false);
}

TfrmProgram::~TfrmProgram() {
    // Only clears the global if it still points at this dialog, so a newer instance is not
    // forgotten.
    if (frmProgram == this) frmProgram = nullptr;
}

TfrmProgram* TfrmProgram::open(QWidget* mainWindow) {
    // One dialog at a time: a closed one is on its way out already, and one
    // still up (which the disabled main window keeps from happening) is replaced,
    // unless its command is running.
    if (frmProgram) {
        // While a command is running its dialog is kept: the same instance is returned and nothing
        // new is shown.
        if (frmProgram->running_) return frmProgram;
        // The delete runs the destructor and the destroyed hook, and both clear frmProgram before
        // it is reassigned below.
        delete frmProgram;
    }
    auto* dlg = new TfrmProgram(mainWindow);
    frmProgram = dlg;
    // Freed with the main window that owns it: the instance variable must not outlive it.
    QObject::connect(dlg, &QObject::destroyed, [](QObject* o) {
        if (frmProgram == o) frmProgram = nullptr;
    });
    // show sends the non-spontaneous show event, so FormShow has run by the time move is called,
    // and rect() already has the dialog's size.
    dlg->show();
    if (mainWindow) dlg->move(mainWindow->geometry().center() - dlg->rect().center());
    frmProgram_flag = true;
    // Ticked after show because FormShow, which runs inside show, re-enables this box but leaves
    // its check state alone.
    dlg->cbxDownload_->setChecked(true);
    if (mainWindow) mainWindow->setEnabled(false);
    dlg->setEnabled(true);  // a window stays usable under its disabled owner
    return dlg;
}

void TfrmProgram::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows made by the program reload the fields; a show from the window system, such as a
    // restore, keeps what the user entered.
    if (!event->spontaneous()) FormShow();
}

void TfrmProgram::closeEvent(QCloseEvent* event) {
    // The window has no close button; other ways of closing it are ignored.
    event->ignore();
}

// Lower-case a to f are inserted upper-cased and the original key is dropped, so typing "1a" gives
// "1A". Other printable characters are swallowed. Keys with no text or non-printable text, such as
// Backspace or the arrows, go on to the edit unchanged.
bool TfrmProgram::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == edtIDaddr_ || watched == edtInitID_) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && text[0].isPrint()) {
            const QChar c = text[0];
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) return false;
            if (c >= 'a' && c <= 'f') {
                static_cast<QLineEdit*>(watched)->insert(QString(c.toUpper()));
            }
            return true;  // any other character is dropped
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmProgram::setIdControlsVisible(bool visible) {
    gbxIDconfig_->setVisible(visible);
    // The height is pinned to one of the two constants, so the user cannot resize the window
    // vertically.
    setFixedHeight(visible ? kHeightIdShown : kHeightIdHidden);
}

void TfrmProgram::showNextId() {
    const auto& s = ws();
    // Shows id_current with twice as many hex digits as the ID has bytes, so an id_len of 3 gives
    // 6 digits.
    medNextID_->setText(QString::fromStdString(id_hex(static_cast<uint64_t>(s.id_current), 2 * s.id_len)));
}

void TfrmProgram::FormShow() {
    auto& s = ws();
    // Shown with a $ prefix; hex4 pads to four digits, so 0 shows as $0000.
    medStartAddr_->setText("$" + hex4(s.rom_addr_start));
    medEndAddr_->setText("$" + hex4(s.rom_addr_end));
    // Called before the fields below read id_len_text, id_addr_start and id_start_text from the
    // working state.
    reset_ids_for_dialog();
    {
        // Signals are blocked so cbbIDLenChange does not overwrite id_start_text with a cut of the
        // edit's old contents.
        QSignalBlocker block(cbbIDLen_);
        cbbIDLen_->setCurrentText(QString::fromStdString(s.id_len_text));
    }
    edtIDaddr_->setText(hex4(s.id_addr_start));
    // The maximum length is set before the text, so the edit truncates an over-long stored ID to 2
    // * id_len characters.
    edtInitID_->setMaxLength(2 * s.id_len);
    // Copied first because setText fires edtInitIDChange, which rewrites id_start_text from the
    // edit; the stored text is then put back, and the start and current ID are recomputed from it.
    const std::string initial = s.id_start_text;
    edtInitID_->setText(QString::fromStdString(initial));
    s.id_start_text = initial;
    s.id_start = static_cast<int64_t>(id_value(initial));
    s.id_current = s.id_start;
    showNextId();
    // Every show starts with auto-increase ticked, ID programming off, the ID group hidden and a
    // step of 1.
    cbxIncrease_->setChecked(true);
    cbxIDconfig_->setChecked(false);
    cbxDownload_->setEnabled(true);
    hideIDconfig();
    s.idStep = 1;
}

void TfrmProgram::cbxIDconfigClick() {
    // Programming the ID forces a download: the download box is ticked and locked until ID
    // programming is switched off.
    if (cbxIDconfig_->isChecked()) {
        cbxDownload_->setChecked(true);
        cbxDownload_->setEnabled(false);
        showIDconfig();
    } else {
        cbxDownload_->setEnabled(true);
        hideIDconfig();
    }
}

void TfrmProgram::showIDconfig() {
    {
        QSignalBlocker block(cbbStep_);
        // Signals are blocked so the combo shows the stored step without writing it back through
        // cbbStepChange.
        cbbStep_->setCurrentText(QString::number(ws().idStep));
    }
    setIdControlsVisible(true);
}

void TfrmProgram::hideIDconfig() { setIdControlsVisible(false); }

void TfrmProgram::cbbIDLenChange() {
    auto& s = ws();
    s.id_len_text = cbbIDLen_->currentText().toStdString();
    // toInt of "2" or "3", the only items the list offers.
    s.id_len = cbbIDLen_->currentText().toInt();
    const int digits = 2 * s.id_len;
    const std::string text = edtInitID_->text().toStdString();
    // A shorter length keeps the rightmost digits: "123456" under length 2 (4 digits) becomes
    // "3456", and the start and current ID are taken from the cut text.
    if (static_cast<int>(text.size()) > digits) {
        const std::string cut = text.substr(text.size() - static_cast<size_t>(digits));
        {
            // Blocked so edtInitIDChange does not run as well; the working state is updated
            // directly below.
            QSignalBlocker block(edtInitID_);
            edtInitID_->setText(QString::fromStdString(cut));
        }
        s.id_start_text = cut;
        s.id_start = static_cast<int64_t>(id_value(cut));
        s.id_current = s.id_start;
        showNextId();
    }
    // After the cut: a shorter limit would keep the leftmost characters.
    edtInitID_->setMaxLength(digits);
}

void TfrmProgram::edtIDaddrChange() {
    auto& s = ws();
    s.id_addr_start_text = edtIDaddr_->text().toStdString();
    // The text is stored as typed, but the address changes only when the text is hex, so a non-hex
    // entry keeps the previous address.
    if (ishex(s.id_addr_start_text)) s.id_addr_start = static_cast<uint32_t>(strtohex(s.id_addr_start_text));
}

void TfrmProgram::edtInitIDChange() {
    auto& s = ws();
    s.id_start_text = edtInitID_->text().toStdString();
    // A non-hex entry shows 0 in the next-ID box and sets both the start and the current ID to 0.
    if (ishex(s.id_start_text)) {
        s.id_start = static_cast<int64_t>(id_value(s.id_start_text));
        s.id_current = s.id_start;
        showNextId();
    } else {
        medNextID_->setText("0");
        s.id_start = s.id_current = 0;
    }
}

void TfrmProgram::btnIncreaseClick() {
    // true steps forward and false steps back; the next-ID box is then refreshed from the working
    // state.
    step_id(true);
    showNextId();
}

void TfrmProgram::btnDecreaseClick() {
    step_id(false);
    showNextId();
}

// The step is one of 1 to 8 from the list.
void TfrmProgram::cbbStepChange() { ws().idStep = cbbStep_->currentText().toInt(); }

void TfrmProgram::BitBtn1Click() {
    // running_ is true for the span of program_chip; open and BitBtn2Click check it too.
    if (running_) return;
    running_ = true;
    program_chip(*this);
    running_ = false;
}

void TfrmProgram::BitBtn2Click() {
    if (running_) return;  // "退出" is disabled while the command runs
    // The dialog is hidden first; deleteLater frees it afterwards, and its destructor and
    // destroyed hook clear frmProgram.
    hide();
    frmProgram_flag = false;
    if (main_) {
        // The main window's button is found by object name; nothing happens if no child has that
        // name.
        if (auto* b = main_->findChild<QWidget*>("btnProgram")) b->setEnabled(true);
        main_->setEnabled(true);
        main_->activateWindow();
        main_->setFocus();
    }
    // A closed dialog is never shown again: freed once this click is done.
    deleteLater();
}

// The ProgramPanel overrides below read the boxes and write the widgets for program_chip.
bool TfrmProgram::id_config() const { return cbxIDconfig_->isChecked(); }
bool TfrmProgram::download() const { return cbxDownload_->isChecked(); }
bool TfrmProgram::auto_increase() const { return cbxIncrease_->isChecked(); }

void TfrmProgram::set_download_box(bool checked, bool enabled) {
    cbxDownload_->setChecked(checked);
    cbxDownload_->setEnabled(enabled);
}

void TfrmProgram::set_buttons_enabled(bool enabled) {
    BitBtn1_->setEnabled(enabled);
    BitBtn2_->setEnabled(enabled);
}

void TfrmProgram::set_status(const std::string& text) { StaticText4_->setText(QString::fromStdString(text)); }
void TfrmProgram::set_progress(int position) { ProgressBar1_->setValue(position); }
void TfrmProgram::show_next_id(const std::string& text) { medNextID_->setText(QString::fromStdString(text)); }

// Disabling the group box also disables every control inside it.
void TfrmProgram::set_id_controls_enabled(bool enabled) {
    cbxIDconfig_->setEnabled(enabled);
    gbxIDconfig_->setEnabled(enabled);
}
