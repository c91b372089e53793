// The yardstick of Quillon's start-up: a bare Qt main window of the same size that
// shows the same kind of Chinese texts (a menu bar with five menus, a column of
// push buttons, labels, a line edit and a status bar) and does nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QString::fromUtf8("TorVaneHaldenS_HID"));

    const struct {
        const char* title;
        std::initializer_list<const char*> items;
    } menus[] = {
        {"&文件", {"打开", "另存为...", "打开EEPROM", "保存EEPROM", "退出"}},
        {"&编辑", {"Undo", "确认键入"}},
        {"&语言", {"&English", "&Chinese"}},
        {"&工具", {"烧录器次数限制"}},
        {"&帮助", {"关于", "使用说明", "BootLoader更新说明", "BootLoader更新软件", "BootLoader一键更新软件"}},
    };
    for (const auto& m : menus) {
        QMenu* menu = w.menuBar()->addMenu(QString::fromUtf8(m.title));
        for (const char* item : m.items) menu->addAction(QString::fromUtf8(item));
    }

    auto* central = new QWidget(&w);
    w.setCentralWidget(central);
    int y = 60;
    for (const char* text : {"选择芯片", "配置芯片", "查空", "下载+编程", "滚动码设置 已Off", "下载程序", "读取"}) {
        auto* b = new QPushButton(QString::fromUtf8(text), central);
        b->setGeometry(19, y, 120, 30);
        y += 36;
    }
    (new QLabel(QString::fromUtf8("快捷工具栏"), central))->setGeometry(10, 44, 130, 18);
    (new QLabel(QString::fromUtf8("地址0x"), central))->setGeometry(14, 342, 57, 22);
    (new QLineEdit(central))->setGeometry(71, 342, 70, 22);
    (new QPushButton(QString::fromUtf8("跳转至"), central))->setGeometry(19, 370, 120, 26);
    (new QLabel(QString::fromUtf8("芯片信息"), central))->setGeometry(10, 432, 130, 18);
    (new QLabel(QString::fromUtf8("芯片：尚未打开程序"), central))->setGeometry(10, 452, 770, 18);

    for (const char* text : {"Firmware Version:", "设备已连接", "Quillon V1.0.0 2026-12", ""}) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setFixedWidth(text[0] ? 200 : 50);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        w.statusBar()->addWidget(l);
    }

    w.setFixedSize(795, 636 + w.menuBar()->sizeHint().height());
    if (QScreen* s = QGuiApplication::primaryScreen())
        w.move(s->availableGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
    w.show();
    return app.exec();
}
