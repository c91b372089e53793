// The main window's chip selection (btnDevSel) and option command (btnConfig), and
// the binding of the dialogs' link to the main window.
#include "gui/main_window.h"
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "dialogs/frame/main_link.h"

#include <QAction>
#include <QToolButton>

namespace {

// Each hook looks up frmMain when it is called rather than capturing main, so each one does
// nothing while frmMain is null; main itself is never used.
void bind_main_link(TfrmMain* main) {
    auto& l = optdlg::main_link();
    l.main_window = [] { return static_cast<QWidget*>(frmMain); };
    l.set_main_enabled = [](bool e) {
        if (frmMain) frmMain->setEnabled(e);
    };
    l.focus_main = [] {
        if (!frmMain) return;
        frmMain->activateWindow();
        frmMain->setFocus();
    };
    // Looks the name up as a widget first, then as an action; a name matching neither is silently
    // ignored.
    l.set_control_enabled = [](const std::string& name, bool e) {
        if (!frmMain) return;
        const QString n = QString::fromStdString(name);
        if (auto* w = frmMain->findChild<QWidget*>(n))
            w->setEnabled(e);
        else if (auto* a = frmMain->findChild<QAction*>(n))
            a->setEnabled(e);
    };
    // Order matters: tool buttons live in the tool bar as actions, so they go through
    // setToolButtonVisible; a widget that is a page of PageControl1 goes through setPageVisible;
    // only other widgets get plain setVisible.
    l.set_control_visible = [](const std::string& name, bool v) {
        if (!frmMain) return;
        const QString n = QString::fromStdString(name);
        if (auto* t = frmMain->findChild<QToolButton*>(n))
            frmMain->setToolButtonVisible(t, v);
        else if (auto* a = frmMain->findChild<QAction*>(n))
            a->setVisible(v);
        else if (auto* w = frmMain->findChild<QWidget*>(n); w && frmMain->PageControl1->indexOf(w) >= 0)
            frmMain->setPageVisible(w, v);
        else if (w)
            w->setVisible(v);
    };
    // Only buttons (anything derived from QAbstractButton) take text here; any other control with
    // that name is left unchanged.
    l.set_control_text = [](const std::string& name, const std::string& text) {
        if (!frmMain) return;
        if (auto* b = frmMain->findChild<QAbstractButton*>(QString::fromStdString(name)))
            b->setText(QString::fromStdString(text));
    };
    l.set_rom_current_row = [](int row) {
        if (frmMain) frmMain->HexEditor1->setCurrentRow(row);
    };
    l.set_rom_top_row = [](int row) {
        if (frmMain) frmMain->HexEditor1->setTopRow(row);
    };
    (void)main;
}

} // namespace

// The link is bound again before every open, so the dialog's hooks are in place whichever command
// reaches it first.
void TfrmMain::btnDevSelClick() {
    bind_main_link(this);
    open_chip_selection();
}

void TfrmMain::btnConfigClick() {
    bind_main_link(this);
    roads::option_command();
}
