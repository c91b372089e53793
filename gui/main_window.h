#pragma once
// The main window TfrmMain: menus, tool bar, command buttons, the three hex
// views, the information panel and the status bar; start-up (FormShow) and
// shutdown (FormClose). Device, file and dialog commands live with their own
// units; this class only wires their buttons to them.
#include "platform/hexview/hexview.h"
#include "platform/pause/pause.h"

namespace msg { class Backend; }
namespace filedialog { class Backend; }

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- controls (object names as the controls are named)
    QMenu *F1 = nullptr, *EDIT1 = nullptr, *LanguageMenu = nullptr, *TOOL_Menu = nullptr, *HELP1 = nullptr;
    QAction *Open1 = nullptr, *SaveAs1 = nullptr, *Open_EEPROM = nullptr, *Save_EEPROM = nullptr, *Exit1 = nullptr;
    QAction *mnuUndo = nullptr, *mnuCheck = nullptr;
    QAction *LanguageEnglish = nullptr, *LanguageChinese = nullptr;
    QAction *Num_Limit = nullptr;
    QAction *AboutZeph1 = nullptr, *Help2 = nullptr, *HID_Instructions = nullptr, *BootLoad1 = nullptr, *BootLoad2 = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolButton *ToolButton1 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr, *ToolButton4 = nullptr,
                *ToolButton5 = nullptr, *ToolButton6 = nullptr, *ToolButton7 = nullptr, *ToolButton8 = nullptr;

    QLabel *Imagevanq1 = nullptr, *Imagevanq2 = nullptr;

    QGroupBox* GroupBox1 = nullptr;  // "快捷工具栏"
    QPushButton *btnDevSel = nullptr, *btnConfig = nullptr, *btnBlkChk = nullptr, *btnProgram = nullptr,
                *btnVerify = nullptr, *btnMakeMC = nullptr, *btnRead = nullptr;
    QLabel *lblStatus = nullptr, *Label1 = nullptr;
    QLineEdit *edtGoto = nullptr, *Edit3 = nullptr;
    QPushButton *btnGoto = nullptr, *Button2 = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    hexview::HexEditor* HexEditor1 = nullptr;
    hexview::HexEdit *HexEdit1 = nullptr, *HexEdit2 = nullptr;

    QGroupBox* GroupBox2 = nullptr;  // "芯片信息"
    QPlainTextEdit* Memo1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The device list box, never shown: made on first use, from the link's list.
    QListWidget* devListBox();

    // ---- status bar panels 0 to 3
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);

    // ---- tool and page visibility (tool buttons live in the tool bar as actions)
    void setToolButtonVisible(QToolButton* button, bool visible);
    bool isToolButtonVisible(QToolButton* button) const;
    bool isPageVisible(QWidget* page) const;
    void setPageVisible(QWidget* page, bool visible);

    // ---- start-up and shutdown
    void FormShow();
    void FormClose();
    // Program file used by start-up (the running program's by default).
    void setProgramFile(const QString& path) { programFile_ = path; }
    QString programFile() const;
    // Start-up ended the run (Yes on the path warning, No on the programmer question).
    bool terminated() const { return terminated_; }
    // Start-up restored a chip; only then does closing write the settings.
    bool settingsRestored() const { return restored_; }
    // How the run is ended; quits the application by default.
    std::function<void()> terminateApplication;

    // ---- commands of the shell
    void HexGoto();
    void Exit1Click();
    void AboutZeph1Click();
    void Help2Click();
    void HID_InstructionsClick();
    void BootLoad1Click();
    // The Portshift program that "BootLoader更新软件" starts: in the folder
    // BootLoader更新软件 beside the program, else beside the program itself.
    std::string portshift_path() const;
    void BootLoad2Click();
    void ToolButton4Click();
    void btnVerifyClick();
    void F1Click();
    void EDIT1Click();
    void mnuUndoClick();
    void mnuCheckClick();
    void btnGotoClick();
    void Button2Click();
    void SwitchLanguageEnglish();
    void SwitchLanguageChinese();
    void PageControl1Change();
    void Timer1Timer();
    // Key filter of edtGoto and Edit3: returns the key to pass on, or 0 to drop it.
    static QChar filterGotoKey(QChar key);

    // ---- commands: gui/main_window_chip.cpp (chip selection, options),
    // gui/main_window_device.cpp (programmer commands), gui/main_window_files.cpp
    void btnDevSelClick();      // chip selection
    void btnConfigClick();      // option command
    void btnBlkChkClick();      // blank check (also ToolButton3)
    void btnReadClick();        // read command
    void btnMakeMCClick();      // download command
    void btnProgramClick();     // programming dialog
    void Num_LimitClick();      // count-limited encrypted project dialog
    void openDynamicIDDialog(); // rolling-code dialog, shown without waiting
    void Open1Click();          // open program image or project (also ToolButton1)
    void SaveAs1Click();        // save program image or project (also ToolButton2)
    void Open_EEPROMClick();    // also ToolButton5
    void Save_EEPROMClick();    // also ToolButton6
    void ToolButton7Click();    // open boot-loader image
    void ToolButton8Click();    // save boot-loader image

    // ---- device list (forwarded to the link)
    void HidCtlDeviceChange();
    void DevListBoxClick();
    void FormActivate();
    void refreshDevList();

    // Shows the EEPROM tools and page, and the boot-loader tools and page, only for
    // the selected model when it has that memory (start-up, chip selection, file open).
    void showModelPages();
    // Positions the ROM view as start-up does.
    void positionRomView();
    // Re-applies the window's own texts (and those of a loaded language module).
    // Captions that code has set since and the enabled and shown states stay.
    void retranslate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildBody();
    void buildStatusBar();
    void applyFormStates();
    template <class Control> void setFormText(Control* control, const char* text);
    void installHooks();
    void switchLanguage(QAction* item);
    void lockChipCommands();
    bool startupBody();

    QString programFile_;
    bool shown_ = false;
    bool terminated_ = false;
    bool skipCloseHandler_ = false;
    bool restored_ = false;
    QLabel* panels_[4] = {};
    QHash<const QObject*, QString> formTexts_;  // last form text of each caption code also sets
    QListWidget* DevListBox = nullptr;
    class QTranslator* translator_ = nullptr;
    std::unique_ptr<QByteArray> moduleData_;
};

extern TfrmMain* frmMain;

// Loads Qt's own translations (standard buttons, file and message dialogs) for
// the language the program shows: Chinese for 2052, Qt's English otherwise.
// Looks in programFolder/translations first, then in Qt's translation folder.
// False when no Chinese catalogue was found (Qt's texts stay English).
bool use_qt_translations(int locale, const QString& programFolder = QString());

// The same, read only when first needed: by settle_qt_translations(), which the
// message boxes and file dialogs below call before they show, and at the first
// key or mouse button pressed (settle_qt_translations_on_first_input()). A call of
// use_qt_translations() in between settles the language itself.
void use_qt_translations_later(int locale, const QString& programFolder = QString());
void settle_qt_translations();
// Settles them at the first key or mouse button pressed in the program.
void settle_qt_translations_on_first_input();
// Message boxes and file dialogs that settle Qt's translations before they show.
msg::Backend& translated_qt_messages();
filedialog::Backend& translated_qt_file_dialogs();

// Status-bar text when closing is refused while a device command runs.
extern const char* const kCloseRefusedWhileBusy;

// Fixed pauses through the main window's Timer1 (a precise timer): interval :=
// the pause, enable it, let the message loop run until its handler has disabled
// it; again for what is left should it fire before the pause has passed on the
// steady clock.
class TimerPause : public delay::Backend {
public:
    void wait_ms(int ms) override;
    void process_events() override;
};
