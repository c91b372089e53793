/*
 * Chip selection dialog built over the catalogue: the constructor makes one tree item per
 * catalogue node, keeping each node's index both in nodes_ and in the item's user data, so tree
 * items and catalogue rows convert both ways. The signal handlers all act on the instance held in
 * frmDevSel, which open_chip_selection sets before showing it. On the first show FormShow names
 * the nodes, selects the current chip and shows its picture. SelOk applies the chosen model and
 * builds its fresh image, and restores the whole earlier working state if reading settings or
 * building the image fails.
 */
#include "gui/chip_selection.h"

#include "core/working_state.h"
#include "core/settings.h"
#include "catalogue/catalogue.h"
#include "gui/option_roads.h"
#include "gui/picture_file.h"
#include "dialogs/frame/main_link.h"
#include "core/check_values.h"
#include "files/image_files.h"
#include "options/option_dispatch.h"
#include "options/programming_target.h"
#include "platform/msg/msg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <exception>
#include <memory>
#include <optional>

// The instance that every handler below acts on; it is replaced, not reused, by each
// open_chip_selection.
TfrmDevSel* frmDevSel = nullptr;

using catalogue::node_count;

TfrmDevSel::TfrmDevSel(QWidget* parent) : LocalDialog(parent) {
    setObjectName("frmDevSel");
    setWindowTitle(QStringLiteral("选择芯片"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setStyleSheet(QStringLiteral("QWidget#frmDevSel, QWidget#frmDevSel * { color: purple; }"));

    auto* body = new QVBoxLayout(this);
    StaticText1 = new QLabel(QStringLiteral("  芯片型号  "), this);
    StaticText1->setObjectName("StaticText1");
    body->addWidget(StaticText1);
    auto* row = new QHBoxLayout;
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ImageSocket = new QLabel(this);
    ImageSocket->setObjectName("ImageSocket");
    ImageSocket->setFixedSize(369, 329);
    row->addWidget(TreeView1);
    row->addWidget(ImageSocket);
    body->addLayout(row);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName("BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);

    // The tree: categories at the top level, their chip nodes below.
    QTreeWidgetItem* category = nullptr;
    // Nodes come in catalogue order: a chip node hangs under the last category created before it,
    // and nodes_[n] is the item of node n.
    for (int n = 0; n < node_count(); ++n) {
        QTreeWidgetItem* item;
        if (catalogue::is_category(n)) {
            item = category = new QTreeWidgetItem(TreeView1);
        } else {
            item = new QTreeWidgetItem(category);
        }
        item->setData(0, Qt::UserRole, n);
        nodes_.push_back(item);
    }

    // The handlers go through frmDevSel rather than this, so they reach whichever instance that
    // pointer holds.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [] { frmDevSel->TreeView1Onchange(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [] { frmDevSel->TreeView1DblClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [] { frmDevSel->BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [] { frmDevSel->BitBtn2Click(); });
}

// Any index outside the tree, such as the -1 of no selection, gives nullptr.
QTreeWidgetItem* TfrmDevSel::node(int index) const {
    return index >= 0 && index < static_cast<int>(nodes_.size()) ? nodes_[static_cast<size_t>(index)] : nullptr;
}

int TfrmDevSel::selectedNode() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    // A current item that is not selected counts as no selection, so -1 is returned.
    if (!item || !item->isSelected()) return -1;
    return item->data(0, Qt::UserRole).toInt();
}

// A null node clears both the selection and the current item; otherwise the parent category is
// expanded so the item can be shown and scrolled to.
void TfrmDevSel::selectNode(int index) {
    QTreeWidgetItem* item = node(index);
    if (!item) {
        TreeView1->clearSelection();
        TreeView1->setCurrentItem(nullptr);
        return;
    }
    if (item->parent()) item->parent()->setExpanded(true);
    TreeView1->setCurrentItem(item);
    item->setSelected(true);
    TreeView1->scrollToItem(item);
}

void TfrmDevSel::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow runs on the first show only; the dialog is hidden, not closed, so later shows would
    // otherwise rename and reselect.
    if (!shown_) {
        shown_ = true;
        frmDevSel->FormShow();
    }
}

void TfrmDevSel::FormShow() {
    TfrmDevSel* self = frmDevSel;
    for (int n = 0; n < node_count(); ++n) {
        const catalogue::Row& r = catalogue::row(n);
        // Category rows have Model::Count and get their caption translated; chip rows take their
        // text from the catalogue.
        QString text = r.model == Model::Count
                           ? QCoreApplication::translate("TfrmDevSel", std::string(r.caption).c_str())
                           : QString::fromStdString(catalogue::node_text(n));
        self->nodes_[static_cast<size_t>(n)]->setText(0, text);
    }
    self->selectNode(catalogue::node_of_chip(ws().chip_message));
    self->Display();
}

void TfrmDevSel::TreeView1Onchange() { frmDevSel->Display(); }

void TfrmDevSel::Display() {
    TfrmDevSel* self = frmDevSel;
    // The path comes from the program folder and the selected node, which is -1 when nothing is
    // selected. If the picture cannot be read, an error is shown and both the socket image and
    // picture_ keep their earlier values.
    const QString path = QString::fromStdString(catalogue::picture_path(ws().file_path, self->selectedNode()));
    const QImage image = read_picture(path, "BMP");
    if (image.isNull()) {
        msg::error("Cannot open file \"" + path.toStdString() + "\".");
        return;
    }
    self->ImageSocket->setPixmap(QPixmap::fromImage(image));
    self->picture_ = path;
}

void TfrmDevSel::TreeView1DblClick() {
    TfrmDevSel* self = frmDevSel;
    // A double click that leaves node 0 selected moves the selection to node 1.
    if (self->selectedNode() == 0) self->selectNode(1);
}

void TfrmDevSel::BitBtn1Click() { frmDevSel->SelOk(); }

void TfrmDevSel::BitBtn2Click() {
    frmDevSel->hide();
    optdlg::enable_control("btnDevSel", true);
    optdlg::enable_main(true);
    optdlg::focus_main();
}

void TfrmDevSel::SelOk() {
    TfrmDevSel* self = frmDevSel;
    WorkingState& s = ws();
    const int n = self->selectedNode();
    // What was selected before, for a selection that stops: the chip, its
    // settings, image and targets stay, and 取消 leaves them so.
    const auto before = std::make_unique<const WorkingState>(s);
    const KeptBootEnd kept_boot = keep_boot_end();
    // With a category or nothing selected the chip stays as it was, but the settings are still
    // reread and a fresh image is built.
    if (n >= 0 && !catalogue::is_category(n)) {
        s.chip_message = slot(catalogue::row(n).model);
        s.pin_message = "20";
    }
    try {
        read_Update_CM(false);
    } catch (const ini::ReadError& e) {
        // The settings file cannot be read: nothing is changed or saved.
        restore_working_state(*before);
        msg::error(e.what());
        return;
    }
    // The chosen chip's fresh image; the settings are saved and the selection
    // closes before its options are built.
    const bool fresh = roads::fresh_image({.stop_on_parameter_error = true, .between = [&] {
        restore_boot_end(kept_boot);
        try {
            write_Update_CM();
        } catch (const std::exception& e) {
            msg::error(e.what());
            return false;
        }
        self->hide();
        return true;
    }});
    // A failed fresh image puts back every part of the earlier state and redraws the side images
    // and the ROM view from it.
    if (!fresh) {
        restore_working_state(*before);
        show_side_images();
        refresh_hexeditor();
        return;
    }
    // One view row holds 16 bytes: for example, a ROM start of 0x100 selects row 16.
    optdlg::set_rom_current_row(s.rom_addr_start / 16);

    std::optional<Model> m = current_model();
    const bool eeprom = m && has_eeprom_page(*m);
    // With no current model both groups of controls are hidden.
    for (const char* name : {"ToolButton5", "ToolButton6", "Open_EEPROM", "Save_EEPROM", "TabSheet2"})
        optdlg::show_control(name, eeprom);
    const bool boot = m && has_bootloader_page(*m);
    for (const char* name : {"ToolButton7", "ToolButton8", "TabSheet3"}) optdlg::show_control(name, boot);

    roads::open_option_dialog(catalogue::Road::ChipSelection);

    optdlg::enable_main(true);
    optdlg::set_control_text("btnVerify", std::string(catalogue::kRollingOff));
}

void open_chip_selection() {
    WorkingState& s = ws();
    // deleteLater frees the earlier instance only once control returns to the event loop, so a
    // handler still running on it can finish.
    if (frmDevSel) frmDevSel->deleteLater();
    frmDevSel = new TfrmDevSel();
    if (QWidget* main = optdlg::main_window())
        frmDevSel->move(main->frameGeometry().center() - frmDevSel->rect().center());
    frmDevSel->show();
    s.frmDevsel_flag = true;
    optdlg::enable_main(false);
    frmDevSel->setEnabled(true);
}
