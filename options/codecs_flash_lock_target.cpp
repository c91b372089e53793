// Flash models with a 32-bit core whose programming target sits in lock7: option
// bytes 0, 2 and 4 each followed by its complement, decoded from the option copy.
#include "core/working_state.h"
#include "options/programming_target.h"
#include "options/flash_fields.h"
#include "options/option_codecs.h"

using namespace codec;
using namespace codec::flash;

namespace {

// Marks field steps whose decoding reads the option copy rather than the option area.
constexpr Src C = Src::Copy;
// Three-bit lock0 choice: texts "1" to "6" write 000 to 101 in order, and any other text writes
// 111, so the pattern 110 is never written.
constexpr std::string_view kLock0 = "1=000 2=001 3=010 4=011 5=100 6=101 *=111";

// lock8 "2" takes the PDO bit (bit 2 of the program-target byte) off; the
// encoder never sets the bit again.
void boot_loader_write() {
    // Does nothing when image_target_byte returns null. Any lock8 text other than "2" leaves the
    // bit as it is. In the step list the hook comes after program_target(Slot::lock7).
    uint8_t* t = image_target_byte();
    if (t && ws().lock_message[8] == "2") *t = static_cast<uint8_t>(*t & ~kTargetBytePdoBit);
}
void boot_loader_read() {
    // The reverse mapping: a set PDO bit reads as "1" and a clear one as "2", so after lock8 "2"
    // has been written the decoder returns "2".
    const uint8_t* t = image_target_byte();
    if (t) ws().lock_message[8] = (*t & kTargetBytePdoBit) ? "1" : "2";
}

// This is the only codec in this file with the boot-loader hook. Each complement step follows all
// the fields of byte 0, 2 or 4 and pairs that byte with byte 1, 3 or 5. lock3 writes 010 for "1"
// and 110 for any other text.
const Codec& qx63f0696() {  // also the models that share it
    static const Codec c{
        byte_value(0, 0x70),
        pick(Slot::lock0, "0:6-4", kLock0, "", C),
        complement(0, 1),
        byte_value(2, 0xB6),
        bit(Slot::lock1, "2:7", C),
        pick(Slot::lock2, "2:5-4", "1=00 2=01 *=11", "11=3", C),
        pick(Slot::lock3, "2:2-0", "1=010 *=110", "110=2", C),
        complement(2, 3),
        byte_value(4, 0xBC),
        bit(Slot::lock4, "4:5", C),
        bit(Slot::lock5, "4:4", C),
        pick(Slot::lock6, "4:3-0", "1=0100 2=0110 3=1000 *=1100", "1100=4", C),
        complement(4, 5),
        program_target(Slot::lock7),
        hook(&boot_loader_write, &boot_loader_read),
    };
    return c;
}

// Same field positions as qx63f0696, but with other byte_value constants for bytes 2 and 4. lock3
// and lock6 gain a further choice for unknown text (111 and 1111). There is no hook.
const Codec& qx63f0508() {
    static const Codec c{
        byte_value(0, 0x70),
        pick(Slot::lock0, "0:6-4", kLock0, "", C),
        complement(0, 1),
        byte_value(2, 0xB7),
        bit(Slot::lock1, "2:7", C),
        pick(Slot::lock2, "2:5-4", "1=00 2=01 *=11", "11=3", C),
        pick(Slot::lock3, "2:2-0", "1=010 2=110 *=111", "", C),
        complement(2, 3),
        byte_value(4, 0xBF),
        bit(Slot::lock4, "4:5", C),
        bit(Slot::lock5, "4:4", C),
        pick(Slot::lock6, "4:3-0", "1=0100 2=0110 3=1000 4=1100 *=1111", "", C),
        complement(4, 5),
        program_target(Slot::lock7),
    };
    return c;
}

// Here lock8 is an ordinary bit, byte 4 bit 6, decoded from the copy, and not the PDO-bit hook.
const Codec& qx63f0863() {  // also its sharer
    static const Codec c{
        byte_value(0, 0x70),
        pick(Slot::lock0, "0:6-4", kLock0, "", C),
        complement(0, 1),
        byte_value(2, 0xBF),
        bit(Slot::lock1, "2:7", C),
        fixed("2:6", "0"),
        pick(Slot::lock3, "2:5-4", "1=00 2=01 *=11", "11=3", C),
        bit(Slot::lock4, "2:3", C),
        pick(Slot::lock5, "2:2-0", "1=010 2=110 *=111", "", C),
        complement(2, 3),
        byte_value(4, 0xFF),
        bit(Slot::lock6, "4:7", C),
        bit(Slot::lock8, "4:6", C),
        bit(Slot::lock9, "4:5", C),
        bit(Slot::lock10, "4:4", C),
        bit(Slot::lock11, "4:3", C),
        pick(Slot::lock12, "4:2-0", "1=010 2=100 3=101 4=110 *=111", "", C),
        complement(4, 5),
        program_target(Slot::lock7),
    };
    return c;
}

// For lock6, text "3" writes 10 into bits 1-0. With bit 2 at 1, the copy then holds 110, which
// decodes back to "3".
const Codec& qx63f0833() {  // also the models that share it
    static const Codec c{
        byte_value(0, 0x70),
        pick(Slot::lock0, "0:6-4", kLock0, "", C),
        complement(0, 1),
        byte_value(2, 0xB6),
        bit(Slot::lock1, "2:7", C),
        pick(Slot::lock2, "2:5-4", "1=00 2=01 *=11", "11=3", C),
        pick(Slot::lock3, "2:2-0", "1=010 *=110", "110=2", C),
        complement(2, 3),
        byte_value(4, 0xBF),
        bit(Slot::lock4, "4:5", C),
        bit(Slot::lock5, "4:4", C),
        // written in bits 1-0, read back with bit 2 (always 1) in front
        items(Slot::lock6, "4:1-0", "1=00 2=01 3=10 *=11", ""),
        items(Slot::lock6, "4:2-0", "", "100=1 101=2 110=3 111=4", C),
        complement(4, 5),
        program_target(Slot::lock7),
    };
    return c;
}

} // namespace

// One encode (calc) and one decode (anal) entry per model, each running its codec's steps in list
// order.
void calc_cfg_QX63F0696() { qx63f0696().encode(); }
void anal_cfg_QX63F0696() { qx63f0696().decode(); }
void calc_cfg_QX63F0508() { qx63f0508().encode(); }
void anal_cfg_QX63F0508() { qx63f0508().decode(); }
void calc_cfg_QX63F0863() { qx63f0863().encode(); }
void anal_cfg_QX63F0863() { qx63f0863().decode(); }
void calc_cfg_QX63F0833() { qx63f0833().encode(); }
void anal_cfg_QX63F0833() { qx63f0833().decode(); }
