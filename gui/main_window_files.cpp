// The main window's file commands: each handler hands the window to the core
// command through a View over its controls.
#include "gui/small_dialogs.h"
#include "gui/main_window.h"
#include "gui/password_dialog.h"
#include "gui/option_roads.h"
#include "files/file_commands.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The window as filecmd sees it: each open handler builds one on the stack for that single call,
// and every override writes straight into the window's controls through the stored pointer.
class MainView : public filecmd::View {
public:
    explicit MainView(TfrmMain* w) : w_(w) {}

    // The two EEPROM tool buttons, both EEPROM menu items and the EEPROM page (TabSheet2) are
    // shown or hidden together.
    void set_eeprom_tools_visible(bool visible) override {
        w_->setToolButtonVisible(w_->ToolButton5, visible);
        w_->setToolButtonVisible(w_->ToolButton6, visible);
        w_->Open_EEPROM->setVisible(visible);
        w_->Save_EEPROM->setVisible(visible);
        w_->setPageVisible(w_->TabSheet2, visible);
    }
    // Boot-loader memory has tool buttons 7 and 8 and page TabSheet3, but no menu items to toggle.
    void set_bootloader_tools_visible(bool visible) override {
        w_->setToolButtonVisible(w_->ToolButton7, visible);
        w_->setToolButtonVisible(w_->ToolButton8, visible);
        w_->setPageVisible(w_->TabSheet3, visible);
    }
    void set_rom_rows(int current_row, int top_row) override {
        w_->HexEditor1->setCurrentRow(current_row);
        w_->HexEditor1->setTopRow(top_row);
    }
    void set_active_page(int index) override { w_->PageControl1->setCurrentIndex(index); }
    void load_eeprom_view(const uint8_t* data, size_t length) override { w_->HexEdit1->setData(data, length); }
    void load_bootloader_view(const uint8_t* data, size_t length) override { w_->HexEdit2->setData(data, length); }
    void set_rolling_caption(const std::string& text) override {
        w_->btnVerify->setText(QString::fromStdString(text));
    }
    // Modal: exec blocks until the notice closes; the global is then deleted and set back to null,
    // so it never points at a freed dialog.
    void show_sn8_notice() override {
        frmInfomation = new TfrmInfomation(w_);
        frmInfomation->setEnabled(true);
        frmInfomation->exec();
        delete frmInfomation;
        frmInfomation = nullptr;
    }
    void password_dialog() override { open_password_lock(catalogue::Road::ChipSelection); }

private:
    TfrmMain* w_;
};

} // namespace

// The option roads' after-open step runs only when open_program reports a successful open.
void TfrmMain::Open1Click() {
    MainView view(this);
    if (filecmd::open_program(view)) roads::after_open();
}

// The save commands take no view, since saving changes none of the window's controls.
void TfrmMain::SaveAs1Click() { filecmd::save_program(); }

void TfrmMain::Open_EEPROMClick() {
    MainView view(this);
    filecmd::open_eeprom(view);
}

void TfrmMain::Save_EEPROMClick() { filecmd::save_eeprom(); }

void TfrmMain::ToolButton7Click() {
    MainView view(this);
    filecmd::open_bootloader(view);
}

void TfrmMain::ToolButton8Click() { filecmd::save_bootloader(); }
