#pragma once
// The programming dialog's core: device IDs for serial production and the
// program command 0x01 with the programmer's answer.
#include <cstdint>
#include <string>

// Next ID text: upper-case hexadecimal, zero-padded to `digits` (more digits
// when the value needs them).
std::string id_hex(uint64_t value, int digits);
// An initial-ID text as a number: hexadecimal, unsigned, 0 when it is not
// hexadecimal (an empty text is 0).
uint64_t id_value(const std::string& text);
// The largest ID that id_len bytes hold.
uint64_t id_max(int len);

// Puts id_len and id_len_text in order for the dialog: a length other than 2
// or 3 becomes 2.
void normalise_id_len();
// The values the dialog shows on opening: id_start from the rightmost 2 × id_len
// characters of id_start_text, id_current := id_start, idStep := 1.
void reset_ids_for_dialog();
// Moves id_current by idStep. Returns false (nothing changed) when going back
// would take it below 0.
bool step_id(bool forward);

// Why the device ID cannot be written now, or an empty text when it can: the
// ID bytes must lie inside the ROM range and the ID must fit id_len bytes.
std::string device_id_problem();
// Writes id_current into file_buf at id_addr_start, most significant byte
// first, then recomputes the check values and reloads the ROM view at the ID.
// The range is checked here, where the bytes are written: when the ID does not
// fit (device_id_problem), nothing is written and the reason is returned;
// an empty text means written.
std::string write_device_id();

// What the program command sees of its dialog and changes on it.
class ProgramPanel {
public:
    virtual ~ProgramPanel() = default;
    virtual bool id_config() const = 0;      // "烧录器件ID"
    virtual bool download() const = 0;       // "下载缓冲区数据"
    virtual bool auto_increase() const = 0;  // "ID自动加"
    virtual void set_download_box(bool checked, bool enabled) = 0;
    virtual void set_buttons_enabled(bool enabled) = 0;  // "编程" and "退出"
    virtual void set_status(const std::string& text) = 0;
    virtual void set_progress(int position) = 0;
    virtual void show_next_id(const std::string& text) = 0;
    // "烧录器件ID" and the ID settings: read-only while a chip is programmed.
    virtual void set_id_controls_enabled(bool enabled) = 0;
};

// Texts of the command.
extern const char* const kIdOutsideRom;      // ID address outside the ROM range
extern const char* const kIdTooLarge;        // ID does not fit its length
extern const char* const kAskProgramLast;    // "烧写程序将为上次下载内容!"
extern const char* const kPinCheckError;     // "管脚检测错误,请查看芯片是否插入正确!"
// The program command went out and no answer came back: the chip's result is
// unknown and it may carry the ID written for it.
extern const char* const kProgramResultUnknown;
extern const char* const kIdMayBeWritten;    // followed by that ID
extern const char* const kNextIdIs;          // followed by the next ID

// The program command ("编程"). Returns true when the programmer answered 0x02.
bool program_chip(ProgramPanel& panel);
