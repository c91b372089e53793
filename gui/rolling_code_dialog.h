#pragma once
// Rolling-code and count-limit dialog "RollingCode": edits the 64-byte record
// at the start of the chip page.
#include "link/rolling_code.h"

#include "platform/widgets/local_dialog.h"
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrmDynamicID : public widgets::LocalDialog {
    Q_OBJECT
public:
    // mainWindow: the window whose buttons "滚动码设置" (btnVerify) and "配置芯片"
    // (btnConfig) the dialog updates; the dialog is centred on it.
    explicit TFrmDynamicID(QWidget* mainWindow);

    // The main window's "滚动码设置": a new instance, stored in FrmDynamicID and
    // shown without waiting.
    static TFrmDynamicID* open(QWidget* mainWindow);

    void FormShow();
    void FormShowVerifyOff();
    void btOKClick();
    void btCancleClick();
    void rbLength01Click();
    void rbLength02Click();
    void rbLength03Click();
    void rbLength04Click();
    void rbDisableClick();
    void nmDisableClick();
    void rbLength01ClickSet() { select_length(1); }
    void rbLength02ClickSet() { select_length(2); }
    void rbLength03ClickSet() { select_length(3); }
    void rbLength04ClickSet() { select_length(4); }
    void rbDisableClickSet();
    void nmDisableClickSet();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void select_length(int length);
    void set_rolling_controls_enabled(bool enabled);
    void back_to_main();
    RollingEntries entries() const;

    QWidget* main_;
    QCheckBox* rbDisable_;
    QCheckBox* nmDisable_;
    std::array<QRadioButton*, 4> rbLength_{};  // rbLength01..rbLength04
    std::array<QLineEdit*, 4> addr_{};         // Addr0..Addr3
    std::array<QLineEdit*, 4> va_{};           // Va0..Va3
    QLineEdit* Vindex_;
    QLineEdit* MaxID_;
    QLineEdit* Counter_;
    QLabel* LabRCLength_;
    QLabel* Label1_;
    QLabel* Label13_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* Label4_;
    QLabel* Label11_;
    QPushButton* btOK_;
    QPushButton* btCancle_;
};

extern TFrmDynamicID* FrmDynamicID;
