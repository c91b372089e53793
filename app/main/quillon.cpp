// Program block of Quillon.
#include "app/UnitFunction.h"
#include "platform/msg/msg.h"
#include "platform/msg/qt_msg.h"
#include "tests/sim/sim.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sim::install_from_env();
    QApplication::setApplicationName(QString::fromUtf8("Torvane-Halden-HID"));
    // Static, so the backend stays valid for every box shown until the program ends.
    static msg::QtMsg qt_msg;
    msg::set_backend(&qt_msg);

    // The trailing slash lets later code append names like "info/" straight onto file_path.
    std::string dir = QCoreApplication::applicationDirPath().toStdString() + "/";
    ws().file_path = dir;
    std::string error;
    // A failed load shows its reason and exits with 1; otherwise main returns 0 without running
    // the event loop.
    if (!load_device_names(dir + "device.name", error)) {
        msg::error(error);
        return 1;
    }
    return 0;
}
