#pragma once
// Password lock TfrmEncryption of the customer-specific chip QX4589.
#include "catalogue/catalogue.h"

#include "platform/widgets/local_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEncryption : public widgets::LocalDialog {
    Q_OBJECT
public:
    explicit TfrmEncryption(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* edPassword;  // masked
    QPushButton* btOK;
    QPushButton* btCancel;

    // Road that opened the lock; a right password opens the option dialog behind
    // the lock (the chip row's dialog_behind_lock) as that road would.
    catalogue::Road road = catalogue::Road::ChipSelection;

    void btOKClick();
    void btCancelClick();
    void reject() override;  // close box and Escape: as Cancel
};
extern TfrmEncryption* frmEncryption;

// Creates the lock, stores it in frmEncryption, shows it modally and frees it.
void open_password_lock(catalogue::Road road);
