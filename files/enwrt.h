#pragma once
// Count-limited encrypted project files (.ENWRT): the WRT text of the current
// project, padded with 0x00 bytes to whole 8-byte blocks, enciphered with
// DES-ECB and stored as upper-case hexadecimal text without separators.
//
// The clear project text only ever lives in memory: saving enciphers the WRT
// text as the writer builds it, opening deciphers the file and hands the text
// to the WRT reader directly.
#include <string>
#include <string_view>

// The key the files are made with before any setting changes it.
extern const char* const kEnwrtDefaultKey;  // "40596273"

// Where the settings file may hold another key: [ENWRT] DES_KEY=<eight characters>.
extern const char* const kEnwrtKeySection;
extern const char* const kEnwrtKeyName;

// The key in use: the settings value when one is stored and not empty, else
// kEnwrtDefaultKey (so files made with the built-in key stay readable).
std::string enwrt_key();

// The .ENWRT text of a WRT text, and back (the padding and the final line end
// are trimmed off, as the WRT reader needs no more).
std::string enwrt_encode(std::string_view wrt_text, std::string_view key);
std::string enwrt_decode(std::string_view enwrt_text, std::string_view key);

// Writes the current project to chosen_name + ".ENWRT" (replacing a file of that
// name). Returns false after showing the failure to the user.
bool save_enwrt(const std::string& chosen_name);
// Loads an .ENWRT file into the working state: chip, package, memory map, the
// freshly blanked program image with the project's records, option slots, program
// end and check values; the EEPROM and boot-loader images are kept but blanked
// past what the project's chip shows of them, and their views reloaded. Returns false after showing the failure to the user: a
// file above 16 MiB, or one that does not decipher to a project with the key
// (another key, or no .ENWRT file), is refused before anything changes.
bool open_enwrt(const std::string& file_name);
// The same on the file's text held in memory (file_name names it in messages).
bool open_enwrt_text(std::string_view content, const std::string& file_name);
// What closing the dialog does to the image: its program space takes the chip's
// program blank (blank_program_space, as the fresh image of chip selection) and
// the program end the one start-up leaves (programend::reset_end: erased on the
// chips that keep it in their special area, so that the download refuses the
// image as one without a program; the parameter file's on the chips that keep
// it in their page, which download the blank image), so that nothing of an
// opened project, nor of a program before it, stays behind.
void blank_after_enwrt();
