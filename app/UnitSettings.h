#pragma once
// Settings file Udate_CM.ini beside the program.

// Saves the current chip and its option slots, port name, ID settings and language.
// Throws std::runtime_error("Unable to write to <path>") when the file cannot be written.
void write_Update_CM();
// Binds the settings file; with isFirstShow, restores the last chip into chip_message;
// then loads the sections of the chip in chip_message.
void read_Update_CM(bool isFirstShow);
void read_Update();
void read_Update_Mode();
