// Program block of Fwpatch.
#include "platform/msg/qt_msg.h"
#include "tools/common/Simulator.h"
#include "tools/fwpatch/DevReader.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    static msg::QtMsg qt_msg;
    // The backend is static, so it outlives app.exec() and every message the form shows.
    msg::set_backend(&qt_msg);
    tools::install_simulator_from_env();
    fwpatch::TMainForm form;
    // MainForm points at the form for as long as main runs.
    fwpatch::MainForm = &form;
    form.show();
    return app.exec();
}
