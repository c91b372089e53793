#pragma once
// What the program blocks of Portshift and Fwpatch share: Qt's own Chinese
// texts, the Qt message boxes, the simulator when the environment asks for it,
// and the main window's place at the centre of the screen.
#include <QString>

class QWidget;

namespace tools {

// Loads Qt's own Chinese translations (standard buttons, file dialog), as
// Quillon does: from programFolder/translations first, then from Qt's own
// translation folder. True when a catalogue is installed; calling it again
// keeps the one installed.
bool use_qt_chinese(const QString& programFolder = QString());

// Before the main window is created: Qt's Chinese texts, the Qt message
// boxes and, with QUILLON_HID=sim, the simulated programmer.
void prepare_program();

// Sizes a top-level window to its layout (unless it was resized) and places it
// at the centre of the available area of its screen (kept inside that area when
// it is larger). The tools' windows do this when they are first shown.
void centre_on_screen(QWidget* window);

} // namespace tools
