#pragma once
// A chip's option codec and what the information panel shows for it.
#include <cstdint>
#include <optional>

#include "chip/model.h"

// How the panel forms the option check sum file_check_sum1 (the first kind that
// any selected model has, in this order; c[k] is byte k of the option copy, a[k]
// byte k of the option area, S the ROM check sum).
enum class OptionSum : uint8_t {
    MaskedCopy,  // S + c0 + (c1 & 3F) + c2 + 2 (c3 & 3F) + 1
    CopyBytes,   // c0 + c2 + c4, without the ROM sum
    Area,        // S + a0 + a1 + a2 + 2 a3 + 1
    Copy,        // S + c0 + c1 + c2 + 2 c3 + 1
};

// The panel's check line (the first kind that any selected model has, in this
// order). R is the ROM CRC, O, E and B the option, EEPROM and boot-loader CRCs,
// S and S1 the ROM and option check sums.
enum class CheckLine : uint8_t {
    MaskedCrc,       // CRC: R & 3FFF, O
    OtpCrc,          // CRC: R, O
    FlashCrc,        // CRC: R, O, E
    RomEepromCrc,    // CRC: R, E
    BootCrc,         // CRC: R, O, E, B
    MaskedFlashCrc,  // CRC: R & 3FFF, O, E
    RomOptionCrc,    // CRC: R, O (after the flash kinds)
    SumEeprom,       // check sum: S, S1, E
    SumsOptionCrc,   // check sums S and S1 with O, and the old-software line
    SumsConfigCrc,   // check sums S and S1, the old-software line, then O on its own line
    Sums,            // check sums S and S1, and the old-software line
};

// The first read-back line after a chip read (the highest kind that any selected
// model has).
enum class ReadLine : uint8_t {
    OptionSum,  // "read option check sum=" with the read ROM value
    None,       // no such line
    Crc,        // "read CRC Value=" read ROM value and option CRC
    CheckSum,   // "read check sum=" read ROM value and read option sum
};

// A further read-back line.
enum class ReadExtra : uint8_t {
    None,
    OptionEeprom,     // ROM, read option and read EEPROM values
    Eeprom,           // ROM and read EEPROM values
    BootFromImage,    // ROM, option, EEPROM and the boot-loader CRC of the image
    BootFromChip,     // ROM, option, EEPROM and the boot-loader CRC read from the chip
};

// The option CRC: words of two bytes from offset 0 of the option area or copy.
struct OptionCrc {
    uint8_t words = 0;     // 0: the model has no option CRC
    bool copy = false;     // read from the option copy rather than the option area
    bool mask = false;     // the second byte of each word ANDed with 0x3F
    bool special = false;  // stored at special area +4 rather than parameter page +0x84
};

// Where the chip's option dialog keeps the programming target, the memories a
// download writes (the same slot the chip's encoder writes the program-target
// byte from).
enum class TargetSlot : uint8_t {
    None,               // no target in the dialog: a download writes the flash alone
    Freq,               // a list in freq_message: "1" flash, "2" EEPROM, "3" both
    FreqFirstCharacter, // the same list chosen by the first character of freq_message
    Lock7,              // the list in lock7_message
    Lock0,              // the list in lock0_message
    Page0,              // the list in page0_message
    Boxes,              // one box per memory, "1" = write: info1 flash, info2 EEPROM, info3 boot loader
};

struct OptionFacts {
    std::optional<Model> codec_of;  // the model whose encoder and decoder this one uses
    uint8_t encoder_rank = 0;       // position in the encoder chain
    uint8_t decoder_rank = 0;       // position in the decoder chain
    bool model_bit_zero = false;    // a shared encoder clears the bit that tells this model apart
    OptionSum sum = OptionSum::Copy;
    uint16_t sum_mask = 0xFFFF;     // ANDed into the ROM and option check sums
    bool all_options_sum = false;   // the panel shows the all-options check sum
    OptionCrc option_crc;
    uint16_t eeprom_crc_bytes = 0;  // bytes of the EEPROM image in its CRC; 0: none
    CheckLine check_line = CheckLine::Sums;
    ReadLine read_line = ReadLine::OptionSum;
    ReadExtra read_extra = ReadExtra::None;
    TargetSlot target = TargetSlot::None;
};
