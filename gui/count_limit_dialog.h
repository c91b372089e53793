#pragma once
// Dialog "烧录器次数限制": writes the current project as a count-limited
// encrypted project file (.ENWRT), opens one into the working state and
// downloads it to the programmer.
#include "platform/widgets/local_dialog.h"
#include <functional>

class QLineEdit;
class QPushButton;

class TFrmencrypt : public widgets::LocalDialog {
    Q_OBJECT
public:
    // mainWindow: disabled while the dialog is up; downloadCommand runs the main
    // window's download command "下载程序"; showModelPages lets the main window show
    // the pages of the model an opened project brings.
    TFrmencrypt(QWidget* mainWindow, std::function<void()> downloadCommand,
                std::function<void()> showModelPages = {});

    // The menu item "烧录器次数限制": a new instance in Frmencrypt, shown without
    // waiting; the main window is disabled meanwhile.
    static TFrmencrypt* open(QWidget* mainWindow, std::function<void()> downloadCommand,
                             std::function<void()> showModelPages = {});

    void Save_EmFileClick();
    void Open_EmFileClick();
    void DownLoadClick();
    void btnCloseClick();
    void FormClose();

    // File choosers (the save dialog SaveDialog3 and the open dialog OpenDialog3);
    // an empty result means the user cancelled. Tests replace them.
    static std::function<QString(QWidget* parent, const QString& filter)> chooseSaveFile;
    static std::function<QString(QWidget* parent, const QString& filter)> chooseOpenFile;

protected:
    // The window's close and Escape both end here: hide, then FormClose.
    void reject() override;

private:
    QWidget* main_;
    std::function<void()> download_;
    std::function<void()> show_pages_;
    QPushButton* Save_EmFile_;
    QPushButton* Open_EmFile_;
    QPushButton* DownLoad_;
    QPushButton* btnClose_;
};

extern TFrmencrypt* Frmencrypt;
