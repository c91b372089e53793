#pragma once
// The rolling-code button of the main window names the state of the rolling code
// and the count limit in captions longer than those of the buttons beside it.
#include <QStringList>

class QPushButton;
class QWidget;

// Widens `button` to the widest of `captions` (and of its own text): the buttons of
// its column in its group take the same width, the group grows by as much, and
// `beside`, the widget right of the group, moves over and gives up that room, as do
// the views on its pages. Nothing changes while the button is wide enough.
void fit_rolling_button(QPushButton* button, const QStringList& captions, QWidget* beside);
