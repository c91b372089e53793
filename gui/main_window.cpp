#include "gui/main_window.h"

#include "core/main_hooks.h"
#include "core/working_state.h"
#include "core/settings.h"
#include "core/startup_files.h"
#include "gui/option_roads.h"
#include "gui/picture_file.h"
#include "gui/rolling_button.h"
#include "catalogue/catalogue.h"
#include "gui/small_dialogs.h"
#include "gui/tool_pictures.h"
#include "core/hex_text.h"
#include "files/image_files.h"
#include "core/check_values.h"
#include "core/program_reach.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "link/rolling_code.h"
#include "options/option_dispatch.h"
#include "options/programming_target.h"
#include "platform/filedialog/qt_filedialog.h"
#include "platform/i18n/qt_catalogue.h"
#include "platform/msg/msg.h"
#include "platform/msg/qt_msg.h"
#include "platform/pause/pause.h"
#include "platform/shell/shell.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <exception>
#include <filesystem>

TfrmMain* frmMain = nullptr;
const char* const kCloseRefusedWhileBusy = "烧写器命令正在执行，请等待其结束后再关闭窗口！";

namespace {

QString tr_(const char* text) { return QCoreApplication::translate("TfrmMain", text); }
QString u(const std::string& s) { return QString::fromStdString(s); }

constexpr int kCloseRefusedMessageMs = 8000;
constexpr int kClientWidth = 795;
constexpr int kClientHeight = 636;
const QColor kPurple(128, 0, 128);

// Name of a companion program beside Quillon on this platform.
std::string program_name(const std::string& base) {
#ifdef Q_OS_WIN
    return base + ".exe";
#else
    return base == "Portshift" ? "portshift" : base;
#endif
}

// Loads a translation module from an exact file name (no search for look-alikes).
bool load_module(QTranslator& t, QByteArray& storage, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    storage = f.readAll();
    return t.load(reinterpret_cast<const uchar*>(storage.constData()), int(storage.size()));
}

// A picture of at most 256 colours as a pixmap of 8-bit indices into its exact
// colour table: a quarter of the memory of 32-bit pixels, drawn the same. The
// title pictures are 8-bit files and are kept as read; a 32-bit picture of few
// colours is brought to that form; other pictures stay as they are.
QPixmap compact_pixmap(const QImage& im) {
    if (im.format() == QImage::Format_Indexed8) return QPixmap::fromImage(im, Qt::NoFormatConversion);
    if (im.format() == QImage::Format_RGB32) {
        QSet<QRgb> colours;
        for (int y = 0; y < im.height() && colours.size() <= 256; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(im.constScanLine(y));
            for (int x = 0; x < im.width() && colours.size() <= 256; ++x) colours.insert(line[x]);
        }
        if (colours.size() <= 256) {
            QImage indexed(im.size(), QImage::Format_Indexed8);
            QList<QRgb> table(colours.cbegin(), colours.cend());
            QHash<QRgb, uchar> index;
            for (qsizetype i = 0; i < table.size(); ++i) index.insert(table[i], uchar(i));
            indexed.setColorTable(table);
            indexed.setDevicePixelRatio(im.devicePixelRatio());
            for (int y = 0; y < im.height(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(im.constScanLine(y));
                uchar* to = indexed.scanLine(y);
                for (int x = 0; x < im.width(); ++x) to[x] = index.value(from[x]);
            }
            return QPixmap::fromImage(std::move(indexed), Qt::NoFormatConversion);
        }
    }
    return QPixmap::fromImage(im);
}

} // namespace

// ---- owner windows ---------------------------------------------------------------------

// Every dialog of the program belongs to the main window: a dialog or message box
// made without a parent widget gets the main window as its transient parent as
// it is shown, so that the window manager keeps it above the (then disabled) main
// window instead of stacking it underneath.
class OwnerWindowPolicy : public QObject {
public:
    explicit OwnerWindowPolicy(TfrmMain* main) : QObject(main), main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w == main_ || !w->isWindow() || w->parentWidget()) return false;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Dialog && type != Qt::Sheet && type != Qt::Tool) return false;
        QWindow* handle = w->windowHandle();
        QWindow* owner = main_->windowHandle();
        if (handle && owner && handle != owner && !handle->transientParent()) handle->setTransientParent(owner);
        return false;
    }

private:
    TfrmMain* main_;
};

// ---- Qt's own translations ----------------------------------------------------------

namespace {
struct PendingTranslations {
    bool pending = false;
    int locale = 0;
    QString folder;
};
PendingTranslations& pending_translations() {
    static PendingTranslations p;
    return p;
}
} // namespace

bool use_qt_translations(int locale, const QString& programFolder) {
    pending_translations().pending = false;
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (locale != 2052) return true;  // English is Qt's own language
    QTranslator* t = i18n::load_qt_chinese(programFolder);
    if (!t) return false;
    QCoreApplication::installTranslator(t);
    installed = t;
    return true;
}

void use_qt_translations_later(int locale, const QString& programFolder) {
    auto& p = pending_translations();
    p.pending = true;
    p.locale = locale;
    p.folder = programFolder;
}

void settle_qt_translations() {
    auto& p = pending_translations();
    if (p.pending) use_qt_translations(p.locale, p.folder);
}

namespace {
// Settles Qt's translations at the first press of a key or a mouse button, before
// it reaches its widget: every Qt-made text (edit menus, standard buttons of a
// dialog) comes after one.
class SettleOnFirstInput : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
            QCoreApplication::instance()->removeEventFilter(this);
            settle_qt_translations();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void settle_qt_translations_on_first_input() {
    static SettleOnFirstInput filter;
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(&filter);
}

namespace {
class TranslatedQtMsg : public msg::QtMsg {
public:
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string& caption,
                     msg::Buttons buttons) override {
        settle_qt_translations();
        return QtMsg::show(kind, text, caption, buttons);
    }
};

class TranslatedQtFileDialog : public filedialog::QtFileDialog {
public:
    std::optional<filedialog::Choice> show(const filedialog::Request& request) override {
        settle_qt_translations();
        return QtFileDialog::show(request);
    }
};
} // namespace

msg::Backend& translated_qt_messages() {
    static TranslatedQtMsg backend;
    return backend;
}

filedialog::Backend& translated_qt_file_dialogs() {
    static TranslatedQtFileDialog backend;
    return backend;
}

// ---- construction -----------------------------------------------------------------

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    frmMain = this;
    terminateApplication = [] { QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection); };

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(false);
    // Pauses last their whole interval: a coarse timer may fire up to 5 % early.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);

    qApp->installEventFilter(new OwnerWindowPolicy(this));

    buildMenus();
    buildToolBar();
    buildBody();
    buildStatusBar();
    applyFormStates();
    retranslate();
    // The rolling-code button is as wide as the longest state it names.
    fit_rolling_button(btnVerify,
                       {QString::fromStdString(rolling_caption(true, true)),
                        QString::fromStdString(rolling_caption(false, true)),
                        QString::fromStdString(rolling_caption(true, false)),
                        QString::fromStdString(rolling_caption(false, false)),
                        QString::fromUtf8(catalogue::kRollingOff.data(), int(catalogue::kRollingOff.size()))},
                       PageControl1);
    installHooks();

    // The controller reports the devices present as soon as it is attached.
    link_start();
    if (auto& ctl = hid_link().HidCtl) ctl->on_device_change = [this] { HidCtlDeviceChange(); };
    refreshDevList();

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

TfrmMain::~TfrmMain() {
    if (frmMain == this) {
        link_stop();
        main_hooks() = MainWindowHooks{};
        frmMain = nullptr;
    }
    if (translator_) QCoreApplication::removeTranslator(translator_);
}

void TfrmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    auto menu = [&](QMenu*& m, const char* name) {
        m = bar->addMenu(QString());
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
    };
    auto item = [&](QMenu* m, QAction*& a, const char* name) {
        a = m->addAction(QString());
        a->setObjectName(name);
    };
    menu(F1, "F1");
    item(F1, Open1, "Open1");
    item(F1, SaveAs1, "SaveAs1");
    item(F1, Open_EEPROM, "Open_EEPROM");
    item(F1, Save_EEPROM, "Save_EEPROM");
    F1->addSeparator();
    item(F1, Exit1, "Exit1");
    menu(EDIT1, "EDIT1");
    item(EDIT1, mnuUndo, "mnuUndo");
    item(EDIT1, mnuCheck, "mnuCheck");
    menu(LanguageMenu, "LanguageMenu");
    item(LanguageMenu, LanguageEnglish, "LanguageEnglish");
    item(LanguageMenu, LanguageChinese, "LanguageChinese");
    LanguageEnglish->setCheckable(true);
    LanguageChinese->setCheckable(true);
    menu(TOOL_Menu, "TOOL_Menu");
    item(TOOL_Menu, Num_Limit, "Num_Limit");
    menu(HELP1, "HELP1");
    item(HELP1, AboutZeph1, "AboutZeph1");
    item(HELP1, Help2, "Help2");
    item(HELP1, HID_Instructions, "HID_Instructions");
    item(HELP1, BootLoad1, "BootLoad1");
    item(HELP1, BootLoad2, "BootLoad2");

    connect(F1, &QMenu::aboutToShow, this, &TfrmMain::F1Click);
    connect(EDIT1, &QMenu::aboutToShow, this, &TfrmMain::EDIT1Click);
    connect(Open1, &QAction::triggered, this, [this] { Open1Click(); });
    connect(SaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
    connect(Open_EEPROM, &QAction::triggered, this, [this] { Open_EEPROMClick(); });
    connect(Save_EEPROM, &QAction::triggered, this, [this] { Save_EEPROMClick(); });
    connect(Exit1, &QAction::triggered, this, &TfrmMain::Exit1Click);
    connect(mnuUndo, &QAction::triggered, this, &TfrmMain::mnuUndoClick);
    connect(mnuCheck, &QAction::triggered, this, &TfrmMain::mnuCheckClick);
    connect(LanguageEnglish, &QAction::triggered, this, &TfrmMain::SwitchLanguageEnglish);
    connect(LanguageChinese, &QAction::triggered, this, &TfrmMain::SwitchLanguageChinese);
    connect(Num_Limit, &QAction::triggered, this, [this] { Num_LimitClick(); });
    connect(AboutZeph1, &QAction::triggered, this, &TfrmMain::AboutZeph1Click);
    connect(Help2, &QAction::triggered, this, &TfrmMain::Help2Click);
    connect(HID_Instructions, &QAction::triggered, this, &TfrmMain::HID_InstructionsClick);
    connect(BootLoad1, &QAction::triggered, this, &TfrmMain::BootLoad1Click);
    connect(BootLoad2, &QAction::triggered, this, &TfrmMain::BootLoad2Click);
}

void TfrmMain::buildToolBar() {
    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(kToolPictureSize, kToolPictureSize));
    ToolBar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto button = [&](QToolButton*& b, const char* name, ToolPicture picture, auto handler) {
        b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setIcon(tool_picture(picture));
        b->setIconSize(QSize(kToolPictureSize, kToolPictureSize));
        ToolBar1->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
    };
    button(ToolButton1, "ToolButton1", ToolPicture::OpenRom, [this] { Open1Click(); });
    button(ToolButton2, "ToolButton2", ToolPicture::SaveRom, [this] { SaveAs1Click(); });
    button(ToolButton5, "ToolButton5", ToolPicture::OpenEeprom, [this] { Open_EEPROMClick(); });
    button(ToolButton6, "ToolButton6", ToolPicture::SaveEeprom, [this] { Save_EEPROMClick(); });
    button(ToolButton3, "ToolButton3", ToolPicture::BlankCheck, [this] { btnBlkChkClick(); });
    button(ToolButton4, "ToolButton4", ToolPicture::Program, [this] { ToolButton4Click(); });
    button(ToolButton7, "ToolButton7", ToolPicture::OpenBootLoader, [this] { ToolButton7Click(); });
    button(ToolButton8, "ToolButton8", ToolPicture::SaveBootLoader, [this] { ToolButton8Click(); });
    setToolButtonVisible(ToolButton3, false);
    setToolButtonVisible(ToolButton4, false);
}

void TfrmMain::buildBody() {
    auto* central = new QWidget(this);
    central->setObjectName("frmMainClient");
    setCentralWidget(central);

    Imagevanq1 = new QLabel(central);
    Imagevanq1->setObjectName("Imagevanq1");
    Imagevanq1->setGeometry(4, 2, 60, 40);
    Imagevanq1->setAlignment(Qt::AlignCenter);
    Imagevanq2 = new QLabel(central);
    Imagevanq2->setObjectName("Imagevanq2");
    Imagevanq2->setGeometry(66, 2, 725, 41);
    Imagevanq2->setScaledContents(true);

    GroupBox1 = new QGroupBox(central);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(4, 46, 150, 382);
    auto push = [&](QPushButton*& b, const char* name, int y, auto handler) {
        b = new QPushButton(GroupBox1);
        b->setObjectName(name);
        b->setGeometry(15, y, 120, 30);
        connect(b, &QPushButton::clicked, this, handler);
    };
    push(btnDevSel, "btnDevSel", 22, [this] { btnDevSelClick(); });
    push(btnConfig, "btnConfig", 58, [this] { btnConfigClick(); });
    push(btnBlkChk, "btnBlkChk", 94, [this] { btnBlkChkClick(); });
    push(btnProgram, "btnProgram", 130, [this] { btnProgramClick(); });
    push(btnVerify, "btnVerify", 166, [this] { btnVerifyClick(); });
    push(btnMakeMC, "btnMakeMC", 202, [this] { btnMakeMCClick(); });
    push(btnRead, "btnRead", 238, [this] { btnReadClick(); });
    btnBlkChk->setEnabled(false);
    btnProgram->setEnabled(false);

    lblStatus = new QLabel(GroupBox1);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setGeometry(10, 272, 130, 18);
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(10, 296, 57, 22);
    edtGoto = new QLineEdit(GroupBox1);
    edtGoto->setObjectName("edtGoto");
    edtGoto->setGeometry(67, 296, 70, 22);
    edtGoto->setMaxLength(4);
    edtGoto->installEventFilter(this);
    btnGoto = new QPushButton(GroupBox1);
    btnGoto->setObjectName("btnGoto");
    btnGoto->setGeometry(15, 324, 120, 26);
    connect(btnGoto, &QPushButton::clicked, this, &TfrmMain::btnGotoClick);
    Edit3 = new QLineEdit(GroupBox1);
    Edit3->setObjectName("Edit3");
    Edit3->setGeometry(10, 354, 57, 22);
    Edit3->setMaxLength(4);
    Edit3->installEventFilter(this);
    Button2 = new QPushButton(GroupBox1);
    Button2->setObjectName("Button2");
    Button2->setGeometry(70, 353, 67, 24);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(158, 46, 633, 382);
    auto page = [&](QWidget*& sheet, const char* name, hexview::HexViewBase* view, const char* viewName) {
        sheet = new QWidget;
        sheet->setObjectName(name);
        view->setParent(sheet);
        view->setObjectName(viewName);
        view->setGeometry(0, 0, 627, 352);
        PageControl1->addTab(sheet, QString());
    };
    HexEditor1 = new hexview::HexEditor;
    HexEdit1 = new hexview::HexEdit;
    HexEdit2 = new hexview::HexEdit;
    page(TabSheet1, "TabSheet1", HexEditor1, "HexEditor1");
    page(TabSheet2, "TabSheet2", HexEdit1, "HexEdit1");
    page(TabSheet3, "TabSheet3", HexEdit2, "HexEdit2");
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    GroupBox2 = new QGroupBox(central);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(4, 430, 787, 140);
    Memo1 = new QPlainTextEdit(GroupBox2);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(8, 20, 771, 112);
}

void TfrmMain::buildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    const int widths[4] = {200, 200, 200, 50};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        l->setFixedWidth(widths[i]);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(l);
        panels_[i] = l;
    }
    // Panel 2 reads right to left.
    panels_[2]->setLayoutDirection(Qt::RightToLeft);
    panels_[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The form's own states: what starts disabled or hidden and what the fill box holds.
// Set once: code changes some of them later (the blank-check and programming
// buttons), and a language switch brings texts only.
void TfrmMain::applyFormStates() {
    // Disabled on the menu itself, not only on its action: a menu that is
    // merely disabled along with the window would come back enabled with it
    // (after any dialog that disables and re-enables the main window).
    EDIT1->setEnabled(false);
    EDIT1->menuAction()->setEnabled(false);
    // Typed bytes reach the program image only through "确认键入" of the Edit
    // menu. While that menu cannot be opened, a byte typed into a view would be
    // shown and never programmed: the views take no typing then, and follow the
    // menu should it ever be enabled.
    auto followEditMenu = [this] {
        const bool readOnly = !EDIT1->menuAction()->isEnabled();
        for (hexview::HexViewBase* view : {static_cast<hexview::HexViewBase*>(HexEditor1),
                                           static_cast<hexview::HexViewBase*>(HexEdit1),
                                           static_cast<hexview::HexViewBase*>(HexEdit2)})
            view->setReadOnly(readOnly);
    };
    connect(EDIT1->menuAction(), &QAction::enabledChanged, this, followEditMenu);
    followEditMenu();
    setToolButtonVisible(ToolButton3, false);
    setToolButtonVisible(ToolButton4, false);
    btnBlkChk->setEnabled(false);
    btnProgram->setEnabled(false);
    Edit3->setText(QStringLiteral("FF"));
    Edit3->setVisible(false);
    Button2->setVisible(false);
    Button2->setEnabled(false);
}

// A caption that code also sets (the programmer's firmware version, the state of
// the rolling code): the form's text is applied while the control still shows the
// form's text, and a caption set by code stays through a language switch.
template <class Control>
void TfrmMain::setFormText(Control* control, const char* text) {
    const QString form = tr_(text);
    auto it = formTexts_.find(control);
    if (it != formTexts_.end() && control->text() != it.value()) return;
    control->setText(form);
    formTexts_.insert(control, form);
}

void TfrmMain::retranslate() {
    setWindowTitle(tr_("TorVaneHaldenS_HID"));
    F1->setTitle(tr_("&文件"));
    Open1->setText(tr_("打开"));
    SaveAs1->setText(tr_("另存为..."));
    Open_EEPROM->setText(tr_("打开EEPROM"));
    Save_EEPROM->setText(tr_("保存EEPROM"));
    Exit1->setText(tr_("退出"));
    EDIT1->setTitle(tr_("&编辑"));
    mnuUndo->setText(tr_("Undo"));
    mnuCheck->setText(tr_("确认键入"));
    LanguageMenu->setTitle(tr_("&语言"));
    LanguageEnglish->setText(tr_("&English"));
    LanguageChinese->setText(tr_("&Chinese"));
    TOOL_Menu->setTitle(tr_("&工具"));
    Num_Limit->setText(tr_("烧录器次数限制"));
    HELP1->setTitle(tr_("&帮助"));
    AboutZeph1->setText(tr_("关于"));
    Help2->setText(tr_("使用说明"));
    HID_Instructions->setText(tr_("BootLoader更新说明"));
    BootLoad1->setText(tr_("BootLoader更新软件"));
    BootLoad2->setText(tr_("BootLoader一键更新软件"));

    ToolButton1->setToolTip(tr_("打开ROM文件"));
    ToolButton2->setToolTip(tr_("保存ROM文件"));
    ToolButton5->setToolTip(tr_("打开EEPROM文件"));
    ToolButton6->setToolTip(tr_("保存EEPROM文件"));
    ToolButton3->setToolTip(tr_("查空"));
    ToolButton4->setToolTip(tr_("编程"));
    ToolButton7->setToolTip(tr_("打开BootLoader ROM文件"));
    ToolButton8->setToolTip(tr_("保存BootLoader ROM文件"));

    GroupBox1->setTitle(tr_("快捷工具栏"));
    btnDevSel->setText(tr_("选择芯片"));
    btnConfig->setText(tr_("配置芯片"));
    btnBlkChk->setText(tr_("查空"));
    btnProgram->setText(tr_("下载+编程"));
    setFormText(btnVerify, "滚动码设置");
    btnMakeMC->setText(tr_("下载程序"));
    setFormText(btnRead, "读取");
    Label1->setText(tr_("地址0x"));
    btnGoto->setText(tr_("跳转至"));
    Button2->setText(tr_("填充"));
    PageControl1->setTabText(0, tr_("ROM MRMORY"));
    PageControl1->setTabText(1, tr_("EEPROM MEMORY"));
    PageControl1->setTabText(2, tr_("BootLoader ROM"));
    GroupBox2->setTitle(tr_("芯片信息"));
    setFormText(panels_[0], "Firmware Version:");
}

// ---- hooks for the core -------------------------------------------------------------

void TfrmMain::installHooks() {
    auto& h = main_hooks();
    h.load_rom_view = [this](const Image& image) { HexEditor1->setData(image.data(), image.size()); };
    h.show_rom_address = [this](int addr) {
        int row = addr / hexview::HexViewBase::kBytesPerRow;
        if (row < HexEditor1->topRow() || row >= HexEditor1->topRow() + HexEditor1->rowsVisible())
            HexEditor1->setTopRow(row);
    };
    h.load_eeprom_view = [this](const uint8_t* d, size_t n) { HexEdit1->setData(d, n); };
    h.load_bootloader_view = [this](const uint8_t* d, size_t n) { HexEdit2->setData(d, n); };
    h.set_info_panel = [this](const std::vector<std::string>& lines) {
        QStringList l;
        for (const auto& s : lines) l << u(s);
        Memo1->setPlainText(l.join(QLatin1Char('\n')));
    };
    h.set_status = [this](int panel, const std::string& text) { setStatusText(panel, u(text)); };
    h.show_first_page = [this] { PageControl1->setCurrentIndex(0); };
    h.set_main_enabled = [this](bool e) { setEnabled(e); };
    h.set_control_enabled = [this](const std::string& name, bool e) {
        QString n = u(name);
        if (auto* w = findChild<QWidget*>(n)) w->setEnabled(e);
        else if (auto* a = findChild<QAction*>(n)) a->setEnabled(e);
    };
    h.progress_start = [](int total) {
        if (frmDownload) frmDownload->startProgress(total);
    };
    h.progress_step = [](int position, const std::string& percent) {
        if (frmDownload) frmDownload->setProgress(position, percent);
    };
    h.close_download_window = [] {
        if (frmDownload) frmDownload->close();
    };
}

// ---- status bar and visibility -------------------------------------------------------

QString TfrmMain::statusText(int panel) const {
    return (panel >= 0 && panel < 4) ? panels_[panel]->text() : QString();
}

void TfrmMain::setStatusText(int panel, const QString& text) {
    if (panel >= 0 && panel < 4) panels_[panel]->setText(text);
}

void TfrmMain::setToolButtonVisible(QToolButton* button, bool visible) {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == button) a->setVisible(visible);
}

bool TfrmMain::isToolButtonVisible(QToolButton* button) const {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == button) return a->isVisible();
    return false;
}

bool TfrmMain::isPageVisible(QWidget* page) const {
    int i = PageControl1->indexOf(page);
    return i >= 0 && PageControl1->isTabVisible(i);
}

void TfrmMain::setPageVisible(QWidget* page, bool visible) {
    int i = PageControl1->indexOf(page);
    if (i >= 0) PageControl1->setTabVisible(i, visible);
}

// ---- start-up and shutdown -----------------------------------------------------------

QString TfrmMain::programFile() const {
    return programFile_.isEmpty() ? QCoreApplication::applicationFilePath() : programFile_;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmMain::FormShow() {
    try {
        startupBody();
    } catch (const std::exception& e) {
        msg::error(e.what());
    }
}

// The steps of start-up; false when start-up ended early.
bool TfrmMain::startupBody() {
    auto& s = ws();
    // Flags of a fresh run.
    Label1->resize(57, Label1->height());
    s.com_opened = false;
    s.frmDevsel_flag = false;

    // The program folder; a path too long for the file names built on it is warned of.
    QFileInfo program(programFile());
    QString folder = QDir::toNativeSeparators(program.absolutePath());
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    s.file_path = QDir::fromNativeSeparators(folder).toStdString();
    if (folder.length() > kMaxProgramPathLength) {
        std::string text = std::string(kPathTooLongWarning) + "\n" + std::to_string(folder.length());
        if (msg::backend()->show(msg::Kind::Warning, text, {}) == msg::Answer::Yes) {
            terminated_ = true;
            skipCloseHandler_ = true;
            if (terminateApplication) terminateApplication();
            return false;
        }
    }

    // The version line of About.txt in the status bar.
    std::vector<std::string> about;
    std::string about_error;
    if (read_text_lines(s.file_path + "About.txt", 3, about, about_error)) {
        setStatusText(2, u(about[2]));
    } else {
        msg::error(about_error);
    }

    // The programmer: link check, and the question when there is none.
    {
        DeviceCommand probing;  // one message for a programmer that does not answer
        s.com_opened = com_link();
    }
    // A programmer that is attached but may not be opened has been named with
    // its fix; there is nothing to ask about a missing one.
    if (!s.com_opened && !programmer_access_denied()) {
        if (!msg::question(kWriterNotFoundQuestion)) {
            terminated_ = true;
            close();
            if (terminateApplication) terminateApplication();
            return false;
        }
    }

    // Title pictures.
    const QString base = QFileInfo(programFile()).absolutePath();
    auto picture = [&](QLabel* label, const char* file, bool keepAspect) {
        QPixmap white(label->size());
        white.fill(Qt::white);
        label->setPixmap(white);
        QString path = base + "/image/" + QLatin1String(file);
        // Read as an image: a pixmap read from a file is also kept in the pixmap
        // cache, which would hold the unscaled picture for the whole run. Only a
        // regular file is read: a named pipe under the name would hold start-up.
        QImage im = read_picture(path);
        if (im.isNull()) {
            msg::error("找不到文件或无法读取：" + path.toStdString());
            return;
        }
        if (keepAspect) {
            im = im.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else if (label->hasScaledContents()) {
            // Stretched to the label here, once: a label that stretches its picture
            // itself keeps a 32-bit copy of the stretched picture besides its own.
            const qreal dpr = label->devicePixelRatio();
            const QSize size = label->size() * dpr;
            if (im.size() != size) im = im.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            im.setDevicePixelRatio(dpr);
            label->setScaledContents(false);
        }
        label->setPixmap(compact_pixmap(im));
    };
    picture(Imagevanq1, "torvane1.bmp", true);
    picture(Imagevanq2, "torvane2.bmp", false);

    // Chip names from device.name.
    std::string error;
    if (!load_device_names(s.file_path + "device.name", error)) {
        msg::error(error);
        lockChipCommands();
        return false;
    }

    // Button captions that depend on no chip.
    btnRead->setText(tr_("读取"));
    btnVerify->setText(tr_("滚动码设置 已Off"));

    // The last chip and its settings. A settings file that exists but cannot be
    // read is reported and left alone: the run goes on as without one, and its
    // close does not save over the file.
    try {
        read_Update_CM(true);
        restored_ = true;
    } catch (const ini::ReadError& e) {
        msg::error(e.what());
        restore_missing_settings();
    }

    // The fresh images of the chip with its options, check values, information
    // panel and ROM view. No boot-loader file is named yet, so its image starts
    // blank as well.
    s.file_bootloadrom_buf.fill(0xFF);
    roads::fresh_image({});

    // The ROM view's cursor on the option area, the ROM's start in view.
    positionRomView();

    // EEPROM and boot-loader views and tools of the model.
    showModelPages();

    // Locale identifiers of the language items.
    LanguageEnglish->setData(1033);
    LanguageChinese->setData(2052);
    return true;
}

// Without chip names no chip can be chosen or served: only the shell commands stay.
void TfrmMain::lockChipCommands() {
    for (QWidget* w : {static_cast<QWidget*>(btnDevSel), static_cast<QWidget*>(btnConfig),
                       static_cast<QWidget*>(btnVerify), static_cast<QWidget*>(btnMakeMC),
                       static_cast<QWidget*>(btnRead), static_cast<QWidget*>(btnGoto)})
        w->setEnabled(false);
    for (QToolButton* b : {ToolButton1, ToolButton2, ToolButton5, ToolButton6, ToolButton7, ToolButton8})
        b->setEnabled(false);
    for (QAction* a : {Open1, SaveAs1, Open_EEPROM, Save_EEPROM, Num_Limit}) a->setEnabled(false);
}

void TfrmMain::showModelPages() {
    auto m = current_model();
    bool eeprom = m && has_eeprom_page(*m);
    bool boot = m && has_bootloader_page(*m);
    setToolButtonVisible(ToolButton5, eeprom);
    setToolButtonVisible(ToolButton6, eeprom);
    Open_EEPROM->setVisible(eeprom);
    Save_EEPROM->setVisible(eeprom);
    setPageVisible(TabSheet2, eeprom);
    setToolButtonVisible(ToolButton7, boot);
    setToolButtonVisible(ToolButton8, boot);
    setPageVisible(TabSheet3, boot);
}

void TfrmMain::positionRomView() {
    const auto& s = ws();
    HexEditor1->setCurrentRow((s.config_addr_start + 160) / 16);
    HexEditor1->setTopRow(s.rom_addr_start == 0 ? 0 : (s.rom_addr_start - 32) / 16);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // A device command (a download with a firmware update, a programming run)
    // must not be cut off: the window stays until the command's bounded end.
    if (DeviceCommand::running()) {
        event->ignore();
        StatusBar1->showMessage(tr_(kCloseRefusedWhileBusy), kCloseRefusedMessageMs);
        return;
    }
    if (!skipCloseHandler_) FormClose();
    event->accept();
    if (frmDownload) frmDownload->close();
}

void TfrmMain::FormClose() {
    // Settings are written only for a chip that start-up restored: an early end
    // has no chip to save and must not overwrite the stored one.
    if (!restored_) return;
    try {
        write_Update_CM();
    } catch (const std::exception& e) {
        msg::error(e.what());
    }
}

bool TfrmMain::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QMainWindow::event(e);
}

// ---- shell commands -------------------------------------------------------------------

void TfrmMain::Timer1Timer() { Timer1->stop(); }

void TimerPause::wait_ms(int ms) {
    if (!frmMain) {
        delay::QtPause().wait_ms(ms);
        return;
    }
    QTimer* t = frmMain->Timer1;
    const delay::Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    int left = std::max(ms, 0);
    do {
        t->setInterval(left);
        t->start();
        while (t->isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        t->stop();
        left = delay::ms_until(deadline);
    } while (left > 0);
}

void TimerPause::process_events() { QCoreApplication::processEvents(); }

void TfrmMain::Exit1Click() { close(); }

void TfrmMain::AboutZeph1Click() {
    frmAbout = new TfrmAbout(this);
    frmAbout->setAttribute(Qt::WA_DeleteOnClose);
    connect(frmAbout, &QObject::destroyed, [](QObject* o) {
        if (frmAbout == o) frmAbout = nullptr;
    });
    center_on_main(frmAbout);
    frmAbout->show();
    setEnabled(false);
    if (frmAbout) frmAbout->setEnabled(true);
}

namespace {

// Opens a document or starts a program delivered beside Quillon. The help files
// and tools are not always installed: a missing one is named rather than
// leaving the menu item without any effect.
void open_help_file(const std::string& path, bool program) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        msg::error(std::string(program ? "未找到程序文件：" : "未找到文档文件：") + "\n" + path);
        return;
    }
    const bool started = program ? shell::start_program(path) : shell::open_document(path);
    if (!started) msg::error(std::string(program ? "程序无法启动：" : "文档无法打开：") + "\n" + path);
}

} // namespace

void TfrmMain::Help2Click() { open_help_file(ws().file_path + "使用说明.pdf", false); }

void TfrmMain::HID_InstructionsClick() {
    open_help_file(ws().file_path + "BootLoader更新软件/BootLoader更新说明.pdf", false);
}

void TfrmMain::BootLoad1Click() { open_help_file(portshift_path(), true); }

std::string TfrmMain::portshift_path() const {
    // An installed package keeps the update tools in their own folder; a build
    // lays Portshift beside Quillon.
    const std::string folder = ws().file_path + "BootLoader更新软件/" + program_name("Portshift");
    const std::string beside = ws().file_path + program_name("Portshift");
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder, ec) || !std::filesystem::is_regular_file(beside, ec)) return folder;
    return beside;
}

void TfrmMain::BootLoad2Click() {
    open_help_file(ws().file_path + "BootLoader更新软件/" + program_name("IAP串并口一键转换工具"), true);
}

void TfrmMain::ToolButton4Click() { btnProgram->click(); }

void TfrmMain::btnVerifyClick() {
    btnVerify->setEnabled(false);
    setEnabled(false);
    openDynamicIDDialog();
    setEnabled(true);
    lblStatus->clear();
    btnVerify->setEnabled(true);
}

void TfrmMain::F1Click() { SaveAs1->setEnabled(true); }

void TfrmMain::EDIT1Click() {
    bool m = HexEditor1->modified();
    mnuUndo->setEnabled(m);
    mnuCheck->setEnabled(m);
}

void TfrmMain::mnuUndoClick() { HexEditor1->undo(); }

void TfrmMain::mnuCheckClick() {
    auto& s = ws();
    lblStatus->setText(QStringLiteral("Waitting..."));
    lblStatus->repaint();
    setEnabled(false);
    s.file_check_sum = 0;

    const QString text = HexEditor1->asHexText();
    auto take = [&](int32_t a) {
        if (a < 0 || a >= int32_t(kImageSize) || 2 * qsizetype(a) + 2 > text.size()) return;
        s.file_buf[size_t(a)] = uint8_t(strtohex(text.mid(2 * a, 2).toStdString()));
    };
    for (int32_t a = s.rom_addr_start; a <= s.rom_addr_end + 15; ++a) take(a);
    take(s.config_addr_start);
    take(s.config_pwaddr_start);
    for (int32_t a = 0x7D00; a <= 0x7D03; ++a) take(a);
    widen_program_reach_to_rom();

    setEnabled(true);
    lblStatus->clear();
    anal_cfg();
    acount_checksum();
    show_config();
}

void TfrmMain::btnGotoClick() { HexGoto(); }

void TfrmMain::HexGoto() {
    bool ok = false;
    QString t = edtGoto->text().trimmed();
    uint v = t.toUInt(&ok, 16);
    if (!t.isEmpty() && !ok) {
        msg::error("'" + edtGoto->text().toStdString() + "' is not a valid integer value");
        return;
    }
    if (t.isEmpty() || v == 0) edtGoto->setText(QStringLiteral("0001"));
    const int f = int(edtGoto->text().toUInt(&ok, 16));
    refresh_hexeditor();
    HexEditor1->setCurrentRow(f / 16);
    HexEditor1->setCurrentColumn((f % 16) * 2 + 2);
    int row = f / 16;
    HexEditor1->setTopRow(row < 10 ? 0 : row < 4070 ? row - 10 : 2064);
    PageControl1->setCurrentIndex(0);
}

QChar TfrmMain::filterGotoKey(QChar key) {
    char16_t c = key.unicode();
    if (c == '\b' || c == '\r') return key;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) return key;
    if (c >= 'a' && c <= 'f') return key.toUpper();
    return QChar();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == edtGoto || watched == Edit3) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        auto* edit = static_cast<QLineEdit*>(watched);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        QChar key;
        if (k->key() == Qt::Key_Backspace) key = QLatin1Char('\b');
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) key = QLatin1Char('\r');
        else if (k->text().size() == 1) key = k->text().at(0);
        else return false;  // keys without a character (arrows, Delete) are not filtered
        QChar passed = filterGotoKey(key);
        if (passed.isNull()) return true;
        if (passed == QLatin1Char('\r')) {
            HexGoto();
            return true;
        }
        if (passed != key) {
            edit->insert(QString(passed));
            return true;
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::Button2Click() {
    if (Edit3->text().isEmpty()) Edit3->setText(QStringLiteral("FF"));
    auto v = uint8_t(strtohex(Edit3->text().toStdString()) & 0xFF);
    ws().file_buf.fill(v);
    refresh_hexeditor();
    anal_cfg();
    acount_checksum();
    // The image is the fill throughout: its program is the ROM's.
    note_program_reach_in_rom();
    show_config();
    HexEditor1->setTopRow(250);
    HexEditor1->setCurrentRow(256);
    HexEditor1->setFocus();
}

void TfrmMain::SwitchLanguageEnglish() { switchLanguage(LanguageEnglish); }
void TfrmMain::SwitchLanguageChinese() { switchLanguage(LanguageChinese); }

void TfrmMain::switchLanguage(QAction* item) {
    // The language module beside the program: <name>.ENU / .CHS, else .EN / .CH
    const int locale = item->data().toInt();
    const QString abbr = locale == 1033 ? QStringLiteral("ENU") : locale == 2052 ? QStringLiteral("CHS") : QString();
    if (!abbr.isEmpty()) {
        QFileInfo program(programFile());
        QString stem = program.absolutePath() + "/" + program.completeBaseName() + ".";
        auto* t = new QTranslator(this);
        auto* storage = new QByteArray;
        bool loaded = load_module(*t, *storage, stem + abbr) || load_module(*t, *storage, stem + abbr.left(2));
        if (loaded) {
            if (translator_) QCoreApplication::removeTranslator(translator_);
            translator_ = t;
            moduleData_.reset(storage);
            QCoreApplication::installTranslator(t);
        } else {
            delete t;
            delete storage;
        }
    }
    // Qt's own texts (standard buttons, file dialogs) follow the language.
    if (locale == 1033 || locale == 2052) use_qt_translations(locale, QFileInfo(programFile()).absolutePath());
    // Re-read the texts of the open forms
    retranslate();
    if (frmDownload) frmDownload->retranslate();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || w == frmDownload) continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
    // The checked item and the stored language
    LanguageEnglish->setChecked(item == LanguageEnglish);
    LanguageChinese->setChecked(item == LanguageChinese);
    ws().Language_message = item == LanguageEnglish ? "&English" : "&Chinese";
    // ROM view as at start-up
    refresh_hexeditor();
    positionRomView();
}

void TfrmMain::PageControl1Change() {
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->tabBar()->setTabTextColor(i, kPurple);
}

// ---- device list --------------------------------------------------------------------

void TfrmMain::HidCtlDeviceChange() {
    ::HidCtlDeviceChange();
    refreshDevList();
}

void TfrmMain::DevListBoxClick() {
    if (DevListBox) hid_link().DevListBox_ItemIndex = DevListBox->currentRow();
    ::DevListBoxClick();
}

void TfrmMain::FormActivate() {
    ::FormActivate();
}

// The list box is never shown and the link keeps the list and its selection, so
// the widget is made only when something asks for it: a list widget brings the
// whole item-view machinery with it, some 650 KB of a fresh start's memory.
QListWidget* TfrmMain::devListBox() {
    if (!DevListBox) {
        DevListBox = new QListWidget(centralWidget());
        DevListBox->setObjectName("DevListBox");
        DevListBox->setVisible(false);
        refreshDevList();
    }
    return DevListBox;
}

// The hidden list box, once made, mirrors the link's device list and selection.
void TfrmMain::refreshDevList() {
    if (!DevListBox) return;
    const auto& l = hid_link();
    QSignalBlocker block(DevListBox);
    DevListBox->clear();
    for (const auto& e : l.DevListBox) DevListBox->addItem(u(e.text));
    DevListBox->setCurrentRow(l.DevListBox_ItemIndex);
}
