#pragma once
// Programming dialog "编程": programs the chip in the socket, optionally after
// writing the next device ID into the image and downloading it again.
#include "link/programming.h"

#include "platform/widgets/local_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TfrmProgram : public widgets::LocalDialog, private ProgramPanel {
    Q_OBJECT
public:
    // mainWindow: the window disabled while the dialog is up, whose "下载+编程"
    // button (btnProgram) is enabled again on "退出".
    explicit TfrmProgram(QWidget* mainWindow);
    // Forgets itself in frmProgram: the dialog goes with its main window.
    ~TfrmProgram() override;

    // The main window's "下载+编程": a new instance in frmProgram, shown, with
    // "下载缓冲区数据" ticked; the main window is disabled meanwhile. An earlier
    // instance is freed first; "退出" frees the dialog it closes.
    static TfrmProgram* open(QWidget* mainWindow);

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void cbxIDconfigClick();
    void showIDconfig();
    void hideIDconfig();
    void cbbIDLenChange();
    void edtIDaddrChange();
    void edtInitIDChange();
    void btnIncreaseClick();
    void btnDecreaseClick();
    void cbbStepChange();

    static constexpr int kHeightIdHidden = 255;
    static constexpr int kHeightIdShown = 415;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}  // Escape does not close it either
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ProgramPanel
    bool id_config() const override;
    bool download() const override;
    bool auto_increase() const override;
    void set_download_box(bool checked, bool enabled) override;
    void set_buttons_enabled(bool enabled) override;
    void set_status(const std::string& text) override;
    void set_progress(int position) override;
    void show_next_id(const std::string& text) override;
    void set_id_controls_enabled(bool enabled) override;

    void setIdControlsVisible(bool visible);
    void showNextId();

    QWidget* main_;
    QGroupBox* gbxMemSpace_;
    QLineEdit* medStartAddr_;
    QLineEdit* medEndAddr_;
    QCheckBox* cbxDownload_;
    QCheckBox* cbxIDconfig_;
    QGroupBox* gbxIDconfig_;
    QComboBox* cbbIDLen_;
    QLineEdit* edtIDaddr_;
    QLineEdit* edtInitID_;
    QLineEdit* medNextID_;
    QPushButton* btnDecrease_;
    QPushButton* btnIncrease_;
    QCheckBox* cbxIncrease_;
    QComboBox* cbbStep_;
    QLabel* StaticText4_;
    QProgressBar* ProgressBar1_;
    QPushButton* BitBtn1_;
    QPushButton* BitBtn2_;
    bool running_ = false;
};

extern TfrmProgram* frmProgram;
extern bool frmProgram_flag;
