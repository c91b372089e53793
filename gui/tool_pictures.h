#pragma once
// The tool bar's pictures, drawn by the program itself at 32 x 32 in one style:
// open is a folder with a sheet coming out of it, save is a disk, both marked
// with the memory they serve (ROM blue "R", EEPROM green "E", boot loader
// orange "B"); blank check and programming show a chip.
#include <QIcon>

enum class ToolPicture {
    OpenRom,
    SaveRom,
    OpenEeprom,
    SaveEeprom,
    BlankCheck,
    Program,
    OpenBootLoader,
    SaveBootLoader,
};

constexpr int kToolPictureSize = 32;

// An icon of the picture at 32 x 32 pixels, drawn when it is first shown.
QIcon tool_picture(ToolPicture picture);
