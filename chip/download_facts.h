#pragma once
// What a download sends for a chip and how its answer is checked.
#include <cstdint>

#include "chip/model.h"

// The five forms of the programmer's answer to the finish command.
enum class AnswerForm : uint8_t { Option4Bytes = 1, OptionCrc = 2, OptionChecksum = 3, Crc = 4, CrcOnly = 5 };

struct DownloadFacts {
    // Program capacity (checked unless memory.no_program_end): the program end is
    // read from the special area +0..+1 or from the parameter page +0x80..+0x81,
    // the limit from the parameter page +9..+10 (long form) or +6..+7 (short form),
    // halved except for the 8051-type flash (memory.flash_8051), which counts bytes.
    bool end_in_parameter_page = false;
    bool short_limit = false;
    int32_t limit_option8_clear = 0;  // limit that replaces the above when bit 0 of option byte 8 is 0
    int32_t eeprom_limit = 0;         // the EEPROM end must lie below this many bytes
    int32_t eeprom_sent = 0;          // bytes of the EEPROM image the download sends
    uint8_t boot_check_bit = 0;       // bit of option byte 6 that turns the boot-loader size check on
    uint8_t f000_blocks = 2;          // F000 family: parameter blocks (57 bytes each) sent
    bool mtp_range = false;           // the MTP area goes out as a sixth range of the program image
    AnswerForm answer = AnswerForm::Crc;
    bool answer_masked = false;       // form 4: both CRCs compared and shown in their low 14 bits
    bool check_sum_error = false;     // error code 5 reads "Check_sum error!" rather than "通讯错误!"
    bool count_limit_coupled = false; // rolling code and count limit are switched together
};
