#pragma once
// Main window of Fwpatch: loads a new programmer firmware from an S-record file
// through the boot loader over HID.
#include "tools/common/hid_update_form.h"

#include <QString>
#include <functional>
#include <string>

class QLineEdit;

namespace fwpatch {

// The file chosen last with "打开文件".
extern std::string FirmwareFileName;

class TMainForm : public tools::HidUpdateForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr; // "文件路径："
    QLineEdit* file_path = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label3 = nullptr;
    // What the window waits for while no programmer is listed.
    QLabel* lblWaiting = nullptr;

    void Button1Click();
    void WriteBtnClick();

    // The file dialog of Button1Click (tests replace it); returns the chosen
    // name or an empty string.
    static std::function<QString(QWidget*)> choose_file;

protected:
    void list_rebuilt() override;
};

// The file-open dialog of "打开文件": the one filter entry, the program's folder;
// the chosen name or an empty string.
QString open_firmware_dialog(QWidget* parent);

// Shown while no programmer in its HID boot loader is attached.
extern const char* const kWaitingForHidBootLoader;

extern TMainForm* MainForm;

} // namespace fwpatch
