/*
 * Holds the startup steps shared by the tools. prepare_program installs Qt's Chinese catalogue,
 * routes msg to Qt message boxes and enables the simulator, so it needs the application object to
 * exist and must run before the main window is built. centre_on_screen sizes and places a
 * top-level window.
 */
#include "tools/common/tool_startup.h"

#include "platform/i18n/qt_catalogue.h"
#include "platform/msg/qt_msg.h"
#include "tools/common/tool_simulator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

namespace tools {

bool use_qt_chinese(const QString& programFolder) {
    // The static pointer remembers the installed translator, so later calls return true without
    // loading a second catalogue. A failed load leaves it null, so a later call tries again.
    static QTranslator* installed = nullptr;
    if (installed) return true;
    QTranslator* t = i18n::load_qt_chinese(programFolder);
    if (!t) return false;
    // Parenting the translator to the application ties its lifetime to the application's.
    t->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(t);
    installed = t;
    return true;
}

void prepare_program() {
    use_qt_chinese(QCoreApplication::applicationDirPath());
    // The backend is static, so the pointer handed to msg stays valid for the whole run.
    static msg::QtMsg qt_msg;
    msg::set_backend(&qt_msg);
    install_simulator_from_env();
}

void centre_on_screen(QWidget* window) {
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    // A window not yet on a screen uses the primary one; with no screen at all, the window stays
    // where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // move() places the frame; its size is known once the platform has made the
    // window (before that it is the window's own size).
    const QSize size = window->frameGeometry().size();
    // Example: an area 1920 wide at left 0 and a frame 800 wide give x = 560. A frame wider than
    // the area gives x = area.left(), so the left edge stays visible.
    const int x = area.left() + std::max(0, (area.width() - size.width()) / 2);
    const int y = area.top() + std::max(0, (area.height() - size.height()) / 2);
    window->move(x, y);
}

} // namespace tools
