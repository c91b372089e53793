// What both tools' windows show a user: their place on the screen, Qt's own
// texts in Chinese, a message box whose caption can be read, and the name of the
// simulated serial port.
#include "platform/msg/qt_msg.h"
#include "tests/tools/tools_fixture.h"
#include "tools/common/tool_startup.h"
#include "tools/common/tool_simulator.h"
#include "tools/fwpatch/dev_reader.h"
#include "tools/portshift/dev_reader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

using namespace tools_test;
using sim::BootProgrammer;

namespace {

// Runs `look` on the first modal window that shows up, then closes it.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> look) : look_(std::move(look)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            timer_.stop();
            ++seen;
            look_(w);
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
            } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
                dlg->reject();
            }
        });
        timer_.start();
    }
    int seen = 0;

private:
    std::function<void(QWidget*)> look_;
    QTimer timer_;
};

TEST_F(ToolsTest, WindowsOpenAtTheCentreOfTheScreen) {
    plug(BootProgrammer::Road::Hid);
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> tools = {
        {"Portshift", [] { return std::make_unique<portshift::TMainForm>(); }},
        {"Fwpatch", [] { return std::make_unique<fwpatch::TMainForm>(); }},
    };
    for (const auto& [name, make] : tools) {
        SCOPED_TRACE(name);
        auto w = make();
        w->show();
        QCoreApplication::processEvents();
        const QRect area = w->screen()->availableGeometry();
        EXPECT_GE(w->width(), 450);
        EXPECT_GE(w->height(), 500);
        const QRect g = w->frameGeometry();
        ASSERT_LE(g.width(), area.width());
        ASSERT_LE(g.height(), area.height());
        EXPECT_NEAR(g.center().x(), area.center().x(), 1);
        EXPECT_NEAR(g.center().y(), area.center().y(), 1);
    }
}

TEST(ToolsProgram, QtsOwnTextsAreChinese) {
    ASSERT_TRUE(tools::use_qt_chinese(QCoreApplication::applicationDirPath()));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));

    // Fwpatch's file dialog: its buttons speak Chinese too.
    QStringList buttons;
    ModalWatcher watch([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        for (auto* b : dlg->findChildren<QDialogButtonBox*>())
            for (auto* button : b->buttons()) buttons << button->text();
    });
    EXPECT_TRUE(fwpatch::open_firmware_dialog(nullptr).isEmpty());
    EXPECT_EQ(watch.seen, 1);
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("取消"))) << buttons.join(",").toStdString();
    for (const QString& b : buttons) {
        EXPECT_NE(b, "Open");
        EXPECT_NE(b, "Cancel");
    }
}

// The success box at the end of a switch, shown as a user sees it.
TEST_F(ToolsTest, SuccessBoxIsWideEnoughForItsCaption) {
    plug(BootProgrammer::Road::Hid);
    tools::use_qt_chinese(QCoreApplication::applicationDirPath());
    msg::QtMsg qt_boxes;
    msg::set_backend(&qt_boxes);
    portshift::TMainForm form;
    form.show();
    QCoreApplication::processEvents();

    QString title, text, ok;
    int width = 0;
    ModalWatcher watch([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        width = box->width();
        ASSERT_EQ(box->buttons().size(), 1);
        ok = box->buttons().first()->text();
    });
    QTest::mouseClick(form.findChild<QPushButton*>("WriteBtn"), Qt::LeftButton);
    msg::set_backend(&boxes);

    ASSERT_EQ(watch.seen, 1);
    EXPECT_EQ(text, QString::fromUtf8("固件更新成功"));
    EXPECT_EQ(title, QString::fromUtf8("提示信息"));
    EXPECT_EQ(ok, QString::fromUtf8("确定"));
    // A title bar shows the caption (in a bold face) beside the window's icon
    // and its close, maximise and minimise buttons, each at least 24 px wide.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 4 * 24);
}

TEST_F(ToolsTest, SimulatedSerialPortHasAReadableName) {
    setenv("QUILLON_HID", "sim", 1);
    setenv("QUILLON_SIM_IAP", "serial", 1);
    tools::install_simulator_from_env();
    unsetenv("QUILLON_HID");
    unsetenv("QUILLON_SIM_IAP");
    BootProgrammer* p = nullptr;
    {
        // The programmer the environment asked for (the call gives the same one).
        setenv("QUILLON_HID", "sim", 1);
        p = sim::boot_programmer_from_env();
        unsetenv("QUILLON_HID");
    }
    ASSERT_NE(p, nullptr);
    // Made by an earlier test of this process, it may be on another road.
    if (p->road() != BootProgrammer::Road::Serial) p->plug(BootProgrammer::Road::Serial);
    QCoreApplication::processEvents();
    const std::string path = p->serial_ports().at(0).path;
    ASSERT_EQ(path.rfind("/dev/", 0), 0u) << path;

    const auto ports = tools::find_boot_loader_ports();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].name, "模拟串口(" + path + ")");

    portshift::TMainForm form;
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().toStdString(),
              "TORVANO : 模拟串口(" + path + ") 目前IAP为串口类型，可更新为HID类型");
    p->unplug();
    QCoreApplication::processEvents();
    sim::uninstall();
}

} // namespace
