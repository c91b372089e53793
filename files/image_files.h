#pragma once
// Readers and writers of the three image buffers: S-record, Intel HEX and plain
// image files, and the reset of the program image.
//
// Every reader works on a copy of its buffer and puts the copy in place only when
// the whole file has been read, so a file that fails leaves the image as it was.
// A failure comes back as a FileResult with a message for the user that names the
// file and, for a bad record, its line; the caller shows it.
#include "core/working_state.h"
#include "platform/ini/savefile.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a program reader took from a file, in data bytes. The program space is
// the ROM (start_addr .. end_addr) and, on the chips with an MTP area, that area
// (the S-record reader's MTP window); the readers also store the 15 bytes after
// the ROM and after the MTP area, which the check value covers, but those lie
// outside the program space.
struct ProgramBytes {
    int32_t window = 0;        // stored in start_addr .. end_addr + 15
    int32_t rom = 0;           // of those, stored in the ROM itself: start_addr .. end_addr
    int32_t mtp = 0;           // stored in the MTP area itself (its first to its last byte)
    int32_t outside = 0;       // given anywhere else: past the ROM or the MTP area, below the ROM,
                               // between them, past the window; stored there or dropped. A
                               // program file's blank byte there gives nothing: neither stored
                               // nor counted (ProgramBlank::each_given)
    int32_t wide_records = 0;  // S2 and S3 records, passed over (their data is not read)
};

struct FileResult {
    bool ok = true;
    int32_t value = 0;    // the routine's result: Intel HEX, the highest record end; plain image,
                          // the file size - 1; 0 for an S-record read, which has none
    std::string message;  // why the routine failed (UTF-8), empty when ok
    ProgramBytes bytes;   // program readers: what the file gave, counted
    explicit operator bool() const { return ok; }
};

// The image addresses a read stored, for a caller that must know which bytes a
// file gave.
using GivenBytes = std::bitset<kImageSize>;

// One S1 record of a reading: its address and its count field (2 address bytes,
// the data and 1 checksum byte).
struct S1Span {
    int32_t address = 0;
    int count = 0;
};
// The S1 records of one reading of an S-record text or a project, in file order,
// stored or not: the program end is taken from them (calc_s19_addr), so that it
// comes from the same reading as the image.
using S1Spans = std::vector<S1Span>;

// ---- reset of the program image
// Option bytes 0-31, file_buf and the EEPROM image to 0xFF, check sums and
// haveErrorCode7011 cleared, the EEPROM and boot-loader views loaded from their
// own images and the first page of the main window shown. The check values and
// the ROM view are left to the road that builds the image further (the fresh
// image of start-up and chip selection), which computes them and loads the view
// once, from the finished image.
// The program of a fresh image is empty as an open of an empty file leaves it
// (blank_program_space, core/program_reach.h): 0x00 below the option area of the zero-blank
// models, the word 0x3FFF below that of the 14-bit models; so a project saved
// from it leaves the empty program out and opens as it was. The boot-loader image
// is kept: it belongs to the boot-loader file, whose name a fresh program image
// does not change.
void fresh_file_ram();

// ---- the boot-loader file's end across a fresh program image
// The end of the opened boot-loader file is kept in the program image's special
// area, beside the boot-loader image. A fresh program image (chip selection)
// would lose it although the boot-loader file, its name and its view are kept:
// keep_boot_end takes it from the selected chip's area before (nothing when no
// boot-loader file is named or the chip has no boot-loader page), and
// restore_boot_end puts it into the then selected chip's area when that chip has
// a boot-loader page, so that the download sends what the view shows.
struct KeptBootEnd {
    std::optional<std::array<uint8_t, 2>> bytes;
};
KeptBootEnd keep_boot_end();
void restore_boot_end(const KeptBootEnd& kept);

// ---- what the EEPROM and boot-loader views show
// Bytes of the EEPROM and boot-loader images that their views show for the
// selected model: the chip's whole EEPROM and boot-loader page, that is the bytes
// an open fills, a read brings, the download sends and the panel's CRCs cover;
// the whole image (65,535 bytes) for a model without that memory. A save writes
// no other bytes but blank ones.
size_t eeprom_view_length(std::optional<Model> m = current_model());
size_t bootloader_view_length(std::optional<Model> m = current_model());
// The byte an EEPROM or a boot-loader open fills the chip's page with before it
// reads a file; nothing for a model whose boot-loader open fills nothing. The
// EEPROM and boot-loader saves leave out only bytes equal to it, so that a saved
// file opens as the bytes it was saved from.
uint8_t eeprom_fill_byte(std::optional<Model> m = current_model());
std::optional<uint8_t> bootloader_fill_byte(std::optional<Model> m = current_model());
// Loads the EEPROM view and the boot-loader view from their images.
void show_side_images();
// Blanks (0xFF, as in a fresh image) the bytes of the EEPROM and boot-loader
// images past what their views show for the selected model. An open that brings
// another model keeps the images, but a save or download for the new model must
// carry no bytes of the old chip's larger EEPROM that its views never show.
void blank_past_side_views();

// ---- readers
// S1 records whose address lies in start_addr .. end_addr + 15 go to file_buf
// (and, for the models with an MTP window, those in that window). The text is
// walked as every S-record text of the program is (imagefile::SrecWalk): every
// line is a whole record, the end record is the last one, and anything else
// refuses the file, naming it and the line.
// The counts (bytes) are those of ProgramBytes, with start_addr .. end_addr as
// the ROM. read_rom is 1 for a program file, 0 for a chip parameter file: in a
// program file a byte outside the program space that holds the model's blank
// value (ProgramBlank, core/program_reach.h) gives nothing, neither stored nor
// counted; a parameter file's bytes are all taken as they stand. With given,
// the addresses stored in start_addr .. end_addr + 15 are marked there; with
// records, every S1 record read is listed there (both only when the read succeeds).
FileResult read_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name, int read_rom = 1,
                    GivenBytes* given = nullptr, S1Spans* records = nullptr);
// Intel HEX: data records whose address lies in start_addr .. end_addr + 15 go to
// file_buf; value = highest record end (address + count - 1) of the file, 0 for
// none; bytes as for read_s19 of a program file (no MTP window: the MTP area's
// bytes lie outside; a blank byte outside the ROM gives nothing).
// The lines are taken as RecordLines gives them; the start-address records 03 and
// 05 are passed over; extended addresses (02, 04) count. A line that is no record,
// a record of another type, a malformed record, data that runs past 0xFFFF and a
// record after the end record (01) refuse the file with a message naming the line.
FileResult read_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name);
// The same text for the EEPROM and boot-loader images: a data record whose
// address is below EEPROM_length is stored whole, any other is dropped; value as
// for read_hex. These images have no program space: bytes counts nothing.
FileResult read_eeprom_hex(int32_t EEPROM_length, const std::string& file_name);
FileResult read_bootloadrom_hex(int32_t EEPROM_length, const std::string& file_name);
// Plain image of the program, its bytes from address 0: those of the ROM
// (start_addr .. end_addr) go to file_buf as they stand. The file's other bytes,
// below start_addr and past end_addr, lie outside: a blank one there gives
// nothing, as in read_s19, and any other counts in bytes.outside and goes to
// file_buf where it lies below start_addr. The whole file is read to judge them,
// up to the text limit; the bytes past it count outside unread. value = file
// size - 1 (-1 for an empty file); bytes.rom = the ROM's bytes the file holds,
// bytes.window = those and the ones stored below start_addr.
FileResult read_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name);
// Plain image of the EEPROM or boot-loader image: its first EEPROM_length bytes
// (at most) from index 0, as they stand; value = file size - 1; nothing counted.
FileResult read_eeprom_bin(int32_t EEPROM_length, const std::string& file_name);
FileResult read_bootloadrom_bin(int32_t EEPROM_length, const std::string& file_name);

// ---- writers (create or replace the file)
// The records of start_addr .. end_addr, the last one cut at end_addr (the
// plain image ends at end_addr at the latest): a saved program holds no byte past
// the ROM. write_s19 adds the MTP area of the models that have one, as its
// reader takes it.
FileResult write_s19(int32_t start_addr, int32_t end_addr, const std::string& file_name);
FileResult write_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name);
FileResult write_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name);
FileResult write_eeprom_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name);
FileResult write_bootloader_hex(int32_t start_addr, int32_t end_addr, const std::string& file_name);
FileResult write_eeprom_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name);
FileResult write_bootloader_bin(int32_t start_addr, int32_t end_addr, const std::string& file_name);

// ---- the file edge shared by the file formats
namespace imagefile {
// The reader's message for a file that could not be read whole.
std::string read_error_text(savefile::ReadStatus status, const std::string& file_name);
// Replaces file_name with content the safe way (a temporary file beside it that
// is renamed over it once whole); false with the message for the user in error,
// the old file being as it was.
bool save_file(const std::string& file_name, std::string_view content, std::string& error);
} // namespace imagefile

// ---- the same work on text already in memory (file_name only names the file in
// messages). The readers change the working state exactly as the file readers do.
namespace imagefile {

// With given, every address stored in start_addr .. end_addr + 15 is marked there,
// with records every S1 record is listed there (only when the read succeeds).
// read_rom as for read_s19.
FileResult parse_s19(int32_t start_addr, int32_t end_addr, std::string_view content, const std::string& file_name,
                     GivenBytes* given = nullptr, S1Spans* records = nullptr, int read_rom = 1);
FileResult parse_hex(int32_t start_addr, int32_t end_addr, std::string_view content, const std::string& file_name);
FileResult parse_eeprom_hex(int32_t EEPROM_length, std::string_view content, const std::string& file_name);
FileResult parse_bootloadrom_hex(int32_t EEPROM_length, std::string_view content, const std::string& file_name);
// Plain image: the first min(content size, limit) bytes into buf from index 0.
void parse_bin(Image& buf, int64_t limit, std::string_view content);

// The bytes a writer leaves out: below fill_end, those equal to fill (what the
// open fills there before it reads a file); from fill_end on, those equal to past
// (bytes the open does not read, kept blank as 0xFF). A single byte is blank
// everywhere.
struct Blank {
    Blank(uint8_t byte) : fill(byte), past(byte) {}  // implicit: one blank byte throughout
    Blank(uint8_t fill_byte, int64_t fill_end_at, uint8_t past_byte)
        : fill(fill_byte), fill_end(fill_end_at), past(past_byte) {}
    bool operator()(int64_t addr, uint8_t byte) const { return byte == (addr < fill_end ? fill : past); }
    uint8_t fill;
    int64_t fill_end = INT64_MAX;
    uint8_t past;
};
// Texts of the writers; records (and the plain image's tail) of blank bytes only
// are left out.
std::string format_s19(const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank);
std::string format_hex(const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank);
std::string format_bin(const Image& buf, int32_t start_addr, int32_t end_addr, Blank blank);

// Blank byte of the program image for the selected model, as the writers leave
// it out: 0x00 for the zero-blank models, 0xFF otherwise.
uint8_t program_blank_byte();
bool is_zero_blank_model(Model m);
// The models with reserved program words read their S-records as 16-bit words.
bool is_word_model(Model m);
// True when the word (high byte hi, low byte lo) is reserved for model m.
bool is_reserved_word(Model m, uint8_t hi, uint8_t lo);
// The closing work of an S-record read for the selected model, on buf: the
// reserved-word marks (bytes 0x2109/0x2129 bit 4) of the models that mark them,
// and for a model that refuses them, when one was found, the error box (naming
// file_name) and the blanking of the ROM part. Also used by the project-file reader.
void finish_s19_read(Image& buf, bool reserved_found, const std::string& file_name);

// One S-record of a line, of any type.
struct SRecord {
    char type = 0;          // the digit after "S"
    uint32_t address = 0;   // the address field (for S5 and S6 the record count)
    int count = 0;          // the count field: address, data and checksum bytes
    uint8_t data[256] = {};
    int data_len = 0;
};
// Why a line is no whole S-record.
enum class SrecFault {
    None,
    NotARecord,     // not "S" and a digit
    Incomplete,     // fewer than four characters
    UnknownType,    // S4
    OddDigits,      // an odd number of characters after the type
    NotHex,         // a character that is no hexadecimal digit
    LengthMismatch, // the count disagrees with the characters that follow it
    TooShort,       // no room for the type's address and the checksum
    Checksum,       // the checksum is wrong
};
// Decodes a line (without line end and blanks) as one S-record of a known type
// (S0 to S3, S5 to S9). With a checksum fault, want_checksum (if given) receives
// the checksum the record should have had.
SrecFault decode_srecord(std::string_view line, SRecord& rec, int* want_checksum = nullptr);
// The text for the user of a fault of decode_srecord (without file and line).
std::string srecord_fault_text(SrecFault fault, std::string_view line, int want_checksum);

// The lines of a record text as every reader of one takes them (S-record
// programs, parameter files, projects, Intel HEX, programmer firmware): a UTF-8
// byte-order mark at the start of the text, blank lines, and blanks (spaces,
// tabs) before and after a line's text are passed over; next() gives each
// remaining line's text. Lines end at a line feed, a carriage return, or both
// (CR LF). A DOS end-of-file mark (0x1A) ends the text where nothing but blanks,
// line ends and more marks follow the first mark; a mark followed by anything
// else is a character of its line, which no reader takes.
// number() is the line's number in the file.
class RecordLines {
public:
    explicit RecordLines(std::string_view text);
    bool next(std::string_view& line);
    int number() const { return number_; }
    // True when no line with text follows.
    bool at_end() const;

private:
    bool end_of_file_mark(std::string_view& line);
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

// The lines of a text as RecordLines numbers them: those that a line end (LF,
// CR LF or CR alone) closes, and a last line without one.
int count_lines(std::string_view text);

// Where a walk of S-record text was refused: the line (0 for a fault of the
// whole text) and why, for the user (without the file name and line).
struct SrecRefusal {
    int line = 0;
    std::string why;
    int want_checksum = -1;  // an S1 record whose checksum alone is wrong: what it should be
};

// The one walk over the records of an S-record text, for programs, parameter
// files and projects alike. Every line with text must be one whole S-record of a
// known type (decode_srecord); a record count (S5, S6) must equal the data
// records (S1, S2, S3) before it; the end record (S7, S8, S9) is the last record:
// only blank lines may follow it. next_s1() gives the S1 records, in file order,
// each checked to lie within the 64K image; S0, S2, S3 and the counts are
// passed over. A text without an end record is taken when its records are whole;
// a line cut short at the end of such a text is named as the cut.
class SrecWalk {
public:
    explicit SrecWalk(RecordLines lines) : lines_(lines) {}
    explicit SrecWalk(std::string_view text) : lines_(text) {}
    // The next S1 record; false at the end of the text or when the text was
    // refused (refused() then tells).
    bool next_s1(SRecord& rec);
    bool refused() const { return refusal_.has_value(); }
    const SrecRefusal& refusal() const { return *refusal_; }
    bool ended() const { return ended_; }        // the end record was read
    bool any_record() const { return records_ > 0; }
    uint64_t wide_records() const { return wide_records_; }  // S2 and S3 records, passed over

private:
    bool refuse(int line, std::string why, int want = -1);
    RecordLines lines_;
    std::optional<SrecRefusal> refusal_;
    bool ended_ = false;
    uint64_t records_ = 0;       // records of every type
    uint64_t data_records_ = 0;  // S1, S2, S3
    uint64_t wide_records_ = 0;  // S2, S3
};

} // namespace imagefile
