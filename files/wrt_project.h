#pragma once
// WRT project file: chip, package and the program image (ROM, option areas, chip
// page, special configuration area, EEPROM window) as S1 records of 32 bytes.
#include "chip/model.h"
#include "files/image_files.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A project file that was refused; what() is the message for the user. The
// working state is as it was before the read.
class WrtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of a WRT file (GBK bytes, CR LF line ends) for the current chip, package
// and program image; the program section runs from start_addr while below end_addr.
std::string wrt_text(int32_t start_addr, int32_t end_addr);
// True when a project of the model carries the special configuration area (and
// with it the program end and the program-target byte): the chips with an
// EEPROM page.
bool wrt_carries_special_area(Model m);
// Writes wrt_text(start_addr, end_addr) to file_name, replacing an existing file
// only once the new one is whole. Throws std::runtime_error with the message for
// the user when the file cannot be written; an existing file is then unchanged.
void write_wrt(int32_t start_addr, int32_t end_addr, const std::string& file_name);

// Reads a WRT project, from the bytes of its file held in memory (file_name
// names it in messages), into the working state: chip and package, page
// addresses, parameter page (from info/<chip>_<package>.S19), memory map, the
// stored sections of file_buf, haveErrorCode7011 and the derived parameter
// values. The file is read into a scratch copy of the state that is taken over
// only when the whole file passed its checks. The text is taken as every record
// text is (imagefile::RecordLines): the two header lines, then the records by
// the one walk of every S-record text (imagefile::SrecWalk); with records, every
// S1 record is listed there for the program end (calc_s19_addr), so that it
// comes from the same reading.
// Returns false after a record with a wrong checksum (the "File  Error!" box has
// been shown); throws WrtError for any other refused file (a bad header, a line
// that is no whole record, a record after the end record, a text without its end
// record, unknown chip, bad package, a parameter file that does not give the
// chip's pages whole); a refusal of the text names the file. In both cases the
// working state is unchanged.
bool read_wrt_bytes(std::string_view content, const std::string& file_name, S1Spans* records = nullptr);
// True when text begins as a project does: its first line is the chip's name
// after its length as two hexadecimal digits.
bool wrt_text_begins_as_project(std::string_view text);
// The bytes of a WRT file; throws WrtError when it cannot be read or is far too
// large for a project.
std::string read_wrt_file(const std::string& file_name);

// The display name that an old model name in a project file stands for: the two
// trial names (first) and the chain of renamed models (second). A name that
// matches no row comes back unchanged.
std::string wrt_map_trial_name(const std::string& name);
std::string wrt_map_old_name(const std::string& name);

// True when the option words in the image must not be downloaded for the selected model.
bool wrt_compat();
