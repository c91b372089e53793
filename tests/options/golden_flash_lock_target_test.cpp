// Golden option bytes and program-target byte of the flash models whose target is
// chosen in lock7, bit by bit from their layouts.
#include "golden_fields.h"

namespace {

using namespace golden;
using S = Slot;

// Names a lock slot by index.
Slot L(int i) { return lock_slot(i); }

// Lock 0 over byte 0 bits 6-4, shared by all four layouts. Texts 1-6 map to codes 000-101 in the
// order listed, and an empty slot gives 111, read back as "keep".
Field lock0_byte0() {
    return items(L(0), "0:6-4", {{"4", "011"}, {"1", "000"}, {"2", "001"}, {"3", "010"}, {"5", "100"}, {"6", "101"}}, "111", "keep");
}

// The program target sits on lock slot 7. Every row passes boot as true, which adds lock 8 at bit
// T:2: text 2 clears the bit, while text 1 and the empty slot set it and read back as "1".
std::vector<Field> qx63f0696_fields(bool boot) {
    std::vector<Field> f = {lock0_byte0(),
                            bit1(L(1), "2:7"),
                            items(L(2), "2:5-4", {{"2", "01"}, {"1", "00"}}, "11", "3"),
                            items(L(3), "2:2-0", {{"1", "010"}, {"2", "110"}}, "110", "2"),
                            bit1(L(4), "4:5"),
                            bit1(L(5), "4:4"),
                            items(L(6), "4:3-0", {{"2", "0110"}, {"1", "0100"}, {"3", "1000"}}, "1100", "4"),
                            target_item(L(7))};
    if (boot) f.push_back(Field{L(8), {{"2", "T:2=0"}, {"1", "T:2=1"}, {"", "T:2=1", "1"}}});
    return f;
}
// 4:7=1 and 4:6=0 pin the two top bits above locks 4 and 5. ~1=0, ~3=2 and ~5=4 make each odd byte
// the complement of the one before it.
const char* k0696Fixed = "0:7=0 0:3-0=0000 2:6=0 2:3=0 4:7=1 4:6=0 ~1=0 ~3=2 ~5=4";

// Same positions as 0696. Here, though, lock 3 and lock 6 give their empty slot an all-ones code
// read back as "keep", and lock 6 lists a fourth text.
std::vector<Field> qx63f0508_fields() {
    return {lock0_byte0(),
            bit1(L(1), "2:7"),
            items(L(2), "2:5-4", {{"2", "01"}, {"1", "00"}}, "11", "3"),
            items(L(3), "2:2-0", {{"2", "110"}, {"1", "010"}}, "111", "keep"),
            bit1(L(4), "4:5"),
            bit1(L(5), "4:4"),
            items(L(6), "4:3-0", {{"3", "1000"}, {"1", "0100"}, {"2", "0110"}, {"4", "1100"}}, "1111", "keep"),
            target_item(L(7))};
}

// Lock 7 holds the target, so the single bits in byte 4 run 6, 8, 9, 10, 11. Lock 3 takes 2:5-4,
// and lock 2 has no field.
std::vector<Field> qx63f0863_fields() {
    return {lock0_byte0(),
            bit1(L(1), "2:7"),
            items(L(3), "2:5-4", {{"2", "01"}, {"1", "00"}}, "11", "3"),
            bit1(L(4), "2:3"),
            items(L(5), "2:2-0", {{"2", "110"}, {"1", "010"}}, "111", "keep"),
            bit1(L(6), "4:7"),
            bit1(L(8), "4:6"),
            bit1(L(9), "4:5"),
            bit1(L(10), "4:4"),
            bit1(L(11), "4:3"),
            items(L(12), "4:2-0", {{"3", "101"}, {"1", "010"}, {"2", "100"}, {"4", "110"}}, "111", "keep"),
            target_item(L(7))};
}

// Like 0696, but lock 6 uses only byte 4 bits 1-0.
std::vector<Field> qx63f0833_fields() {
    return {lock0_byte0(),
            bit1(L(1), "2:7"),
            items(L(2), "2:5-4", {{"2", "01"}, {"1", "00"}}, "11", "3"),
            items(L(3), "2:2-0", {{"1", "010"}, {"2", "110"}}, "110", "2"),
            bit1(L(4), "4:5"),
            bit1(L(5), "4:4"),
            items(L(6), "4:1-0", {{"2", "01"}, {"1", "00"}, {"3", "10"}}, "11", "4"),
            target_item(L(7))};
}
// 4:3-2=11 pins the two bits that the 0696 layout gives to the top of lock 6.
const char* k0833Fixed = "0:7=0 0:3-0=0000 2:6=0 2:3=0 4:7=1 4:6=0 4:3-2=11 ~1=0 ~3=2 ~5=4";

const std::vector<Row> kRows = {
    {"QX63F0696", Model::QX63F0696, k0696Fixed, qx63f0696_fields(true)},
    {"QX63F0698", Model::QX63F0698, k0696Fixed, qx63f0696_fields(true)},
    {"QX63F0693", Model::QX63F0693, k0696Fixed, qx63f0696_fields(true)},
    {"QX63F0508", Model::QX63F0508, "0:7=0 0:3-0=0000 2:6=0 2:3=0 4:7=1 4:6=0 ~1=0 ~3=2 ~5=4", qx63f0508_fields()},
    {"QX63F0863", Model::QX63F0863, "0:7=0 0:3-0=0000 2:6=0 ~1=0 ~3=2 ~5=4", qx63f0863_fields()},
    {"QX63F0503", Model::QX63F0503, "0:7=0 0:3-0=0000 2:6=0 ~1=0 ~3=2 ~5=4", qx63f0863_fields()},
    {"QX63F0833", Model::QX63F0833, k0833Fixed, qx63f0833_fields()},
    {"QX1151", Model::QX1151, k0833Fixed, qx63f0833_fields()},
    {"QX1185", Model::QX1185, k0833Fixed, qx63f0833_fields()},
};

} // namespace

GOLDEN_SUITE(GoldenFlashLockTarget, kRows);
