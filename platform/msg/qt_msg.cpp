#include "platform/msg/qt_msg.h"

#include <QApplication>
#include <QMessageBox>

namespace msg {

Answer QtMsg::show(Kind kind, const std::string& text, const std::string& caption, Buttons buttons) {
    QWidget* parent = QApplication::activeWindow();
    QString title = caption.empty() ? QApplication::applicationName() : QString::fromStdString(caption);
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(QString::fromStdString(text));
    switch (kind) {
    case Kind::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Yes);
        break;
    case Kind::Info:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Yes);
        break;
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes);
        break;
    case Kind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    if (buttons == Buttons::Ok) box.setStandardButtons(QMessageBox::Ok);
    if (buttons == Buttons::Yes) box.setStandardButtons(QMessageBox::Yes);
    int r = box.exec();
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::Ok) return Answer::Ok;
    return Answer::No;
}

} // namespace msg
