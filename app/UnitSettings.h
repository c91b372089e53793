#pragma once
// Settings file Udate_CM.ini beside the program.

// Saves the current chip and its option slots, port name, ID settings and language.
// Throws std::runtime_error("Unable to write to <path>") when the file cannot be written.
void write_Update_CM();
// Restores the last chip and its options.
void read_Update_CM();
void read_Update();
void read_Update_Mode();
