// Program block of Portshift.
#include "tools/common/Program.h"
#include "tools/portshift/DevReader.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::prepare_program();
    portshift::TMainForm form;
    portshift::MainForm = &form;
    form.show();
    return app.exec();
}
