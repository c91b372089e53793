// Program block of Portshift.
#include "tools/common/tool_startup.h"
#include "tools/portshift/dev_reader.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // prepare_program uses the application object, so it comes after it and before the form is
    // built.
    tools::prepare_program();
    portshift::TMainForm form;
    portshift::MainForm = &form;
    form.show();
    return app.exec();
}
