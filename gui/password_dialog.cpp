/*
 * Asks for a password in a modal dialog and records the outcome in the working state's
 * frmEncry_flag. open_password_lock creates the dialog, stores it in the global frmEncryption,
 * runs it with exec and frees it afterwards. The button and Enter handlers reach the dialog
 * through that global, so they work only while it is set. A right password, with frmDevsel_flag
 * set and the locked chip model selected, opens the option dialog behind the lock for the stored
 * road. Every path ends by re-enabling the main window.
 */
#include "gui/password_dialog.h"
#include "chip/chip.h"

#include "catalogue/password_check.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/frame/main_link.h"
#include "platform/msg/msg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Set only while open_password_lock's exec runs; null otherwise.
TfrmEncryption* frmEncryption = nullptr;

TfrmEncryption::TfrmEncryption(QWidget* parent) : LocalDialog(parent) {
    setObjectName("frmEncryption");
    setWindowTitle(QStringLiteral("请输入密码："));
    setModal(true);
    resize(462, 195);
    auto* body = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("密码："), this);
    Label1->setObjectName("Label1");
    edPassword = new QLineEdit(this);
    edPassword->setObjectName("edPassword");
    edPassword->setEchoMode(QLineEdit::Password);
    row->addWidget(Label1);
    row->addWidget(edPassword);
    body->addLayout(row);
    auto* buttons = new QHBoxLayout;
    btOK = new QPushButton(QStringLiteral("确定"), this);
    btOK->setObjectName("btOK");
    btCancel = new QPushButton(QStringLiteral("取消"), this);
    btCancel->setObjectName("btCancel");
    for (QPushButton* b : {btOK, btCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);
    // The handlers go through the global rather than this, so they rely on open_password_lock
    // having stored the dialog there before exec.
    connect(btOK, &QPushButton::clicked, this, [] { frmEncryption->btOKClick(); });
    connect(btCancel, &QPushButton::clicked, this, [] { frmEncryption->btCancelClick(); });
    // Enter in the box acts as OK.
    connect(edPassword, &QLineEdit::returnPressed, this, [] { frmEncryption->btOKClick(); });
    // Centred on the primary screen; with no screen the dialog keeps its default position.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TfrmEncryption::btOKClick() {
    WorkingState& s = ws();
    // The text is read before the box is cleared, so the typed password does not stay in the
    // widget once the dialog closes.
    const bool right = lock::password_matches(edPassword->text().toStdString());
    edPassword->clear();
    // done sets the result that exec returns; the flag handling below still runs within this call.
    done(right ? QDialog::Accepted : QDialog::Rejected);
    if (right) {
        s.frmEncry_flag = true;
        // frmDevsel_flag is consumed here, so the dialog behind the lock opens once per selection;
        // if no dialog opens for the road, the catalogue's message is shown instead.
        if (s.frmDevsel_flag && chip_is(Model::QX4589)) {
            s.frmDevsel_flag = false;
            if (!optdlg::open_dialog(chip(Model::QX4589).catalogue.dialog_behind_lock, road))
                msg::plain(std::string(catalogue::no_dialog_message(road)));
        }
    } else {
        // A wrong password clears any earlier success and gives control back to the main window
        // and its btnDevSel control.
        s.frmEncry_flag = false;
        msg::plain("输入密码错误！");
        optdlg::enable_control("btnDevSel", true);
        optdlg::enable_main(true);
        optdlg::focus_main();
    }
    optdlg::enable_main(true);
}

void TfrmEncryption::btCancelClick() {
    // A cancelled entry does not keep an earlier success.
    ws().frmEncry_flag = false;
    edPassword->clear();
    QDialog::done(QDialog::Rejected);
    optdlg::enable_main(true);
}

// The close box and Escape take the Cancel path, so the flag is cleared there too.
void TfrmEncryption::reject() { btCancelClick(); }

void open_password_lock(catalogue::Road road) {
    // The dialog has no parent and is freed here once exec returns; the global is cleared before
    // the delete.
    auto* d = new TfrmEncryption();
    frmEncryption = d;
    // Stored before exec so that btOKClick opens the dialog for the road that asked for the lock.
    d->road = road;
    d->setEnabled(true);
    d->exec();
    frmEncryption = nullptr;
    delete d;
}
