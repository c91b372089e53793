#include "platform/msg/qt_msg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace msg {

namespace {
// Beside its caption a window manager draws the window's icon and up to three
// buttons; QMessageBox leaves only 50 px for them, so a short text under a
// caption got a box whose caption was cut down to "…".
constexpr int kTitleBarExtras = 160;

// Width a box needs to show its caption whole in a title bar.
int caption_width(const QString& caption) {
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(caption) + kTitleBarExtras;
}
} // namespace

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
    // The box is at least as wide as its caption needs: a row of that width
    // under everything else (the box sizes itself to its layout when shown).
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(caption_width(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    int r = box.exec();
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::Ok) return Answer::Ok;
    return Answer::No;
}

} // namespace msg
