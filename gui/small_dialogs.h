#pragma once
// The small forms of the shell: read progress TfrmRead, download notice
// TfrmDownload, SN8 import notice TfrmInfomation and the About box TfrmAbout.
// Each is a top-level window (so that it stays usable while the main window is
// disabled) centred on the main window.
#include "platform/widgets/local_dialog.h"
#include <QElapsedTimer>
#include <QString>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Read progress box: showing it clears file_buf 0..31999 to 0xFF and disables the
// box itself; closing it enables btnRead and the main window.
class TfrmRead : public widgets::LocalDialog {
    Q_OBJECT
public:
    explicit TfrmRead(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* lblMessage = nullptr;

    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Esc does not close the box
};

// Download notice, one instance for the whole run.
class TfrmDownload : public widgets::LocalDialog {
    Q_OBJECT
public:
    explicit TfrmDownload(QWidget* parent = nullptr);
    QLabel* LabDownload = nullptr;
    QLabel* Lab_Updata = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Lab_sche = nullptr;
    void retranslate();

    // The bar and its percentage: shown, maximum := total, position 0, "0.00%",
    // and the window drawn at once.
    void startProgress(int total);
    // Position and percentage after a step. A transfer steps every millisecond
    // or so, faster than a screen shows and faster than an X server draws: a
    // step is drawn when the last drawing is kProgressFrameMs old (25 times a
    // second, below screen rate), and always when it reaches the maximum; a
    // step held back is drawn when that time has passed (with the event
    // processing between transfer steps), unless a newer one has come first.
    void setProgress(int position, const std::string& percent);
    static constexpr int kProgressFrameMs = 40;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawProgress();
    QElapsedTimer drawn_;
    QTimer* heldBack_ = nullptr;
    int position_ = 0;
    std::string percent_;
};

// Notice shown after an SN8 import.
class TfrmInfomation : public widgets::LocalDialog {
    Q_OBJECT
public:
    explicit TfrmInfomation(QWidget* parent = nullptr);
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    void Label3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// About box: four lines of About.txt.
class TfrmAbout : public widgets::LocalDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    QLabel *stChinese = nullptr, *stEnglish = nullptr, *stVersion = nullptr, *stWEB = nullptr;
    QPushButton* btnClose = nullptr;

    void FormShow();
    void stWEBClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Only "关闭" closes the box: Esc and the window manager's close are ignored.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

extern TfrmRead* frmRead;
extern TfrmDownload* frmDownload;
extern TfrmInfomation* frmInfomation;
extern TfrmAbout* frmAbout;

// Web address of the maker's support page shown by TfrmInfomation.
extern const char* const kSupportPageUrl;

// Centres a top-level window on the main window (on the screen when there is none).
void center_on_main(QWidget* w);
