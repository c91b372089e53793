// Program block of Portshift.
#include "platform/msg/qt_msg.h"
#include "tools/common/Simulator.h"
#include "tools/portshift/DevReader.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The backend is static, so it outlives app.exec() and every message the form shows.
    static msg::QtMsg qt_msg;
    msg::set_backend(&qt_msg);
    tools::install_simulator_from_env();
    portshift::TMainForm form;
    // MainForm points at the form for as long as main runs.
    portshift::MainForm = &form;
    form.show();
    return app.exec();
}
