// One model of each kind of read: the simulated chip is filled at device
// addresses, the read command brings the bytes back, and they must land at
// the image addresses where the read puts them. Expected bytes are written
// out by hand for each case.
#include "tests/readback/readback_fixture.h"

#include "sim/sim_firmware.h"

#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

enum class Buf { Rom, Eeprom, Boot };

struct Expect {
    Buf buf;
    int addr;
    std::vector<uint8_t> bytes;
};

// Writes into the chip at device addresses (code and EEPROM) and into the
// configuration slots (byte k of slot k / 32).
struct ChipWriter {
    sim::SocketChip& chip;
    void code(int device, std::initializer_list<uint8_t> b) const {
        size_t at = size_t(device) * (chip.code_words ? 2 : 1);
        for (uint8_t v : b) chip.code[at++] = v;
    }
    void config(int index, std::initializer_list<uint8_t> b) const {
        size_t at = size_t(index);
        for (uint8_t v : b) chip.option_slots[at++] = v;
    }
    void eeprom(int device, std::initializer_list<uint8_t> b) const {
        size_t at = size_t(device) * (chip.eeprom_words ? 2 : 1);
        for (uint8_t v : b) chip.eeprom[at++] = v;
    }
};

struct ChipRow {
    const char* kind;
    Model model;
    std::function<void(const ChipWriter&)> fill;
    std::vector<Expect> expect;
};

void PrintTo(const ChipRow& c, std::ostream* os) { *os << c.kind; }

class ChipRowTest : public ReadTest, public ::testing::WithParamInterface<ChipRow> {
protected:
    // The chip of a model as the programmer lays it out once it holds the
    // model's parameter page; then filled by hand.
    void load_chip(Model m) {
        prepare(m);
        auto& s = ws();
        std::copy(s.file_buf.begin() + s.pin_addr_start, s.file_buf.begin() + s.pin_addr_end + 16,
                  programmer->rom.begin() + s.pin_addr_start);
        reader->render(m);
        reader->chip.from_download = false;
        std::fill(reader->chip.code.begin(), reader->chip.code.end(), uint8_t(0xFF));
        std::fill(reader->chip.option_slots.begin(), reader->chip.option_slots.end(), uint8_t(0xFF));
        std::fill(reader->chip.eeprom.begin(), reader->chip.eeprom.end(), uint8_t(0xFF));
    }
};

TEST_P(ChipRowTest, BytesLandWhereTheReadPutsThem) {
    const ChipRow& c = GetParam();
    load_chip(c.model);
    c.fill(ChipWriter{reader->chip});
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(reader->refused, 0);
    const auto& s = ws();
    for (const Expect& e : c.expect) {
        const Image& img = e.buf == Buf::Rom ? s.file_buf : e.buf == Buf::Eeprom ? s.file_eeprom_buf : s.file_bootloadrom_buf;
        std::vector<uint8_t> got(img.begin() + e.addr, img.begin() + e.addr + long(e.bytes.size()));
        EXPECT_EQ(got, e.bytes) << "at " << std::hex << e.addr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChipRowTest,
    ::testing::Values(
        // Options by 0x38 at 0x0000 into the option area; byte-addressed ROM.
        ChipRow{"ByteRomOptionsAt0000", Model::VK62P83,
                [](const ChipWriter& w) {
                    w.config(0, {0x5A, 0xA5, 0x12, 0x34});
                    w.code(0x0010, {0x77});
                },
                {{Buf::Rom, 0x2100, {0x5A, 0xA5, 0x12, 0x34}}, {Buf::Rom, 0x0010, {0x77}}}},
        // Options by 0x38 at word 0x8000 into the option copy; M = 3 takes bytes
        // 2..9 from 10..17 and ends the ROM at 0x3FF.
        ChipRow{"ShiftedCopyAndShortRom", Model::QX65P7575,
                [](const ChipWriter& w) {
                    w.config(0, {0x13, 0x22});
                    w.config(10, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
                    w.code(0x1FF, {0xAB, 0xCD});
                    w.code(0x200, {0x99, 0x99});
                },
                {{Buf::Rom, 0x2100, {0x13, 0x22, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
                 {Buf::Rom, 0x2120, {0x13, 0x22}},
                 {Buf::Rom, 0x03FE, {0xAB, 0xCD, 0xFF, 0xFF}}}},
        // Three 0x38 blocks from word 0x8000; three copies; word EEPROM.
        ChipRow{"ThreeBlocksWordEeprom", Model::QX1102,
                [](const ChipWriter& w) {
                    w.config(2, {0x11, 0x22, 0x33, 0x44});
                    w.config(34, {0x51, 0x52, 0x53, 0x54, 0x55, 0x56});
                    w.config(66, {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C});
                    w.code(0x1FFF, {0xC1, 0xC2});
                    w.eeprom(0x1F0, {0xE1, 0xE2});
                },
                {{Buf::Rom, 0xE000, {0x11, 0x22, 0x33, 0x44, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x61,
                                     0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C}},
                 {Buf::Rom, 0x3FFE, {0xC1, 0xC2}},
                 {Buf::Eeprom, 0x03E0, {0xE1, 0xE2}}}},
        // Option bytes by 0x48 from 0x8000, byte EEPROM.
        ChipRow{"OptionRequests", Model::QX63F0696,
                [](const ChipWriter& w) {
                    w.config(0, {0x31, 0x32, 0x33, 0x34, 0x35, 0x36});
                    w.code(0x1FFF, {0xC3, 0xC4});
                    w.eeprom(0x20, {0xD1, 0xD2});
                },
                {{Buf::Rom, 0xE000, {0x31, 0x32, 0x33, 0x34, 0x35, 0x36}},
                 {Buf::Rom, 0x3FFE, {0xC3, 0xC4}},
                 {Buf::Eeprom, 0x0020, {0xD1, 0xD2}}}},
        // 0x48 at 0x9000 and 0x9010: the step of 16.
        ChipRow{"OptionRequestsByWord", Model::QX63F0508,
                [](const ChipWriter& w) {
                    w.config(0, {0x81, 0x82, 0x83, 0x84, 0x85, 0x86});
                    w.config(32, {0x87});
                    w.code(0x7FF, {0xC5, 0xC6});
                },
                {{Buf::Rom, 0xE000, {0x81, 0x82, 0x83, 0x84, 0x85, 0x86}},
                 {Buf::Rom, 0xE040, {0x87}},
                 {Buf::Rom, 0x0FFE, {0xC5, 0xC6}}}},
        // 8051-type: 0x48 at 0x1000, then 0x2000, 0x1000 (dropped) and 0x1001;
        // byte-addressed ROM to 0x3FFF, byte EEPROM to 0x3FF.
        ChipRow{"FlashExtraRequests", Model::QX28F4869,
                [](const ChipWriter& w) {
                    w.config(0, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48});
                    w.config(32, {0x4A, 0x4B, 0x4C, 0x4D});
                    w.config(96, {0x99});
                    w.code(0x3FFF, {0x5E});
                    w.eeprom(0x3E0, {0x3E});
                },
                {{Buf::Rom, 0xE000, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x4A, 0x4B, 0x4C, 0x4D}},
                 {Buf::Rom, 0xE080, {0x99}},
                 {Buf::Rom, 0x3FFF, {0x5E}},
                 {Buf::Eeprom, 0x03E0, {0x3E}}}},
        // Bit 6 of option byte 6 read: the boot-loader area 0x4000..0x47FF.
        ChipRow{"BootLoaderArea", Model::QX28F0939,
                [](const ChipWriter& w) {
                    w.config(6, {0x40});
                    w.code(0x4000, {0xB0});
                    w.code(0x47FF, {0xB7});
                    w.eeprom(0x60, {0x66});
                },
                {{Buf::Boot, 0x0000, {0xB0}}, {Buf::Boot, 0x07FF, {0xB7}}, {Buf::Eeprom, 0x0060, {0x66}}}},
        // MTP area: words 0xC000..0xC3FF into 0x8000..0x87FF.
        ChipRow{"MtpArea", Model::QX63P2383,
                [](const ChipWriter& w) {
                    w.code(0xC000, {0x3A, 0x3B});
                    w.code(0xC3FF, {0x3C, 0x3D});
                },
                {{Buf::Rom, 0x8000, {0x3A, 0x3B}}, {Buf::Rom, 0x87FE, {0x3C, 0x3D}}}},
        // 8D00 family: selector tree (F = 6, M = 1: shift 12) and the mask
        // 00 FF 00 00 00 00 FF FF 00 D8.
        ChipRow{"SelectorTreeAndMask", Model::QX66P887,
                [](const ChipWriter& w) {
                    w.config(0, {0x61, 0x01, 0x02, 0x03});
                    w.config(16, {0x71, 0x72, 0x73, 0x74, 0x75, 0x76});
                },
                {{Buf::Rom, 0x8100, {0x61, 0xFF, 0x02, 0x03, 0x71, 0x72, 0xFF, 0xFF, 0x75, 0xFE}}}},
        // 0x38 from word 0x8010; word EEPROM to 0xFF (512 bytes).
        ChipRow{"WordEeprom", Model::QX63F0678,
                [](const ChipWriter& w) {
                    w.config(2, {0x91, 0x92, 0x93, 0x94});
                    w.eeprom(0xF0, {0x5F});
                    w.eeprom(0xFF, {0xA1, 0xA2});
                },
                {{Buf::Rom, 0xE000, {0x91, 0x92, 0x93, 0x94}},
                 {Buf::Eeprom, 0x01E0, {0x5F}},
                 {Buf::Eeprom, 0x01FE, {0xA1, 0xA2}}}}),
    [](const auto& info) { return std::string(info.param.kind); });

// The other rows of the option read: each device address and landing address
// once, the slots after the first, and the extra requests of the flash models.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChipRowTest,
    ::testing::Values(
        ChipRow{"At2000Into2100", Model::QX65P58, [](const ChipWriter& w) { w.config(0, {0x12, 0x34}); },
                {{Buf::Rom, 0x2100, {0x12, 0x34}}}},
        // Landing 0x2120, copied into the option area 0x2100 (M = 1: no shift);
        // the ROM ends at 0xFD7, inside the block 0xFC0 to 0xFDF that the read asks for.
        ChipRow{"At0FECInto2120", Model::QX1153,
                [](const ChipWriter& w) {
                    w.config(0, {0x11, 0x22});
                    w.code(0x7EB, {0xD6, 0xD7});
                },
                {{Buf::Rom, 0x2120, {0x11, 0x22}}, {Buf::Rom, 0x2100, {0x11, 0x22}}, {Buf::Rom, 0x0FD6, {0xD6, 0xD7}}}},
        ChipRow{"At0FF8Into2120", Model::QX63P0383, [](const ChipWriter& w) { w.config(0, {0x21, 0x43}); },
                {{Buf::Rom, 0x2120, {0x21, 0x43}}, {Buf::Rom, 0x2100, {0x21, 0x43}}}},
        // Two blocks from word 0x8000: the second lands at 0x2140; F = 3 leaves the bytes in place.
        ChipRow{"TwoBlocksInto2120", Model::QX63P0533,
                [](const ChipWriter& w) {
                    w.config(0, {0x30});
                    w.config(32, {0x5A});
                },
                {{Buf::Rom, 0x2120, {0x30}}, {Buf::Rom, 0x2140, {0x5A}}, {Buf::Rom, 0x2100, {0x30}}}},
        ChipRow{"ByteRomAt0000Into4100", Model::QX35P64, [](const ChipWriter& w) { w.config(0, {0x77}); },
                {{Buf::Rom, 0x4100, {0x77}}}},
        // The read command then copies 0x4100 to 0x4120 (one byte): slot 1 shows from 0x4121.
        ChipRow{"At1FF0And2000Into4100", Model::QX66P087,
                [](const ChipWriter& w) {
                    w.config(0, {0x60});
                    w.config(32, {0x65, 0x66});
                },
                {{Buf::Rom, 0x4100, {0x60}}, {Buf::Rom, 0x4120, {0x60, 0x66}}}},
        ChipRow{"ByteRomAt2000Into4100", Model::QX85P587, [](const ChipWriter& w) { w.config(0, {0x58}); },
                {{Buf::Rom, 0x4100, {0x58}}}},
        ChipRow{"At8000Into4100", Model::QX66P04, [](const ChipWriter& w) { w.config(0, {0x04}); },
                {{Buf::Rom, 0x4100, {0x04}}}},
        // Landing 0x4120; the mask 00 00 FF ... leaves bytes 0 and 1 as read.
        ChipRow{"At8000Into4120", Model::QX63P0636, [](const ChipWriter& w) { w.config(0, {0x36, 0x06}); },
                {{Buf::Rom, 0x4120, {0x36, 0x06}}, {Buf::Rom, 0x4100, {0x36, 0x06}}}},
        ChipRow{"OneBlockIntoE020", Model::QX62P0595, [](const ChipWriter& w) { w.config(0, {0x95}); },
                {{Buf::Rom, 0xE020, {0x95}}, {Buf::Rom, 0xE000, {0x95}}}},
        ChipRow{"TwoBlocksIntoE020", Model::QX65P7315, [](const ChipWriter& w) { w.config(32, {0x15}); },
                {{Buf::Rom, 0xE040, {0x15}}}},
        // Six blocks, 0x8000 to 0x8050; a[12] comes from r[66].
        ChipRow{"SixBlocks", Model::QX63F0526,
                [](const ChipWriter& w) {
                    w.config(66, {0xAB});
                    w.config(160, {0x26});
                },
                {{Buf::Rom, 0xE0C0, {0x26}}, {Buf::Rom, 0xE00C, {0xAB}}}},
        // Three blocks from word 0x8020; a[2] from r[2] (mask FF FF 00 ...).
        ChipRow{"ThreeBlocksFrom8020", Model::QX63F0573,
                [](const ChipWriter& w) {
                    w.config(2, {0x02});
                    w.config(64, {0x73});
                },
                {{Buf::Rom, 0xE060, {0x73}}, {Buf::Rom, 0xE002, {0x02}}}},
        // Four blocks from word 0x8020; a[0] from r[2].
        ChipRow{"FourBlocksFrom8020", Model::QX1192,
                [](const ChipWriter& w) {
                    w.config(2, {0xC1});
                    w.config(96, {0x92});
                },
                {{Buf::Rom, 0xE080, {0x92}}, {Buf::Rom, 0xE000, {0xC1}}}},
        // Sixteen 0x48 requests, 0xC200 to 0xC3E0, then the first extra request
        // (0x2000) into the seventeenth slot.
        ChipRow{"SixteenOptionRequests", Model::QX28F4899,
                [](const ChipWriter& w) {
                    w.config(480, {0x99});
                    w.config(512, {0x4A});
                },
                {{Buf::Rom, 0xE200, {0x99}}, {Buf::Rom, 0xE220, {0x4A}}}},
        // Landing 0xE030, inside this model's option area 0xE000 to 0xE030.
        // Byte EEPROM to 0x7FF, ROM to 0x7FFF.
        ChipRow{"LandingE030", Model::QX28F0542,
                [](const ChipWriter& w) {
                    w.config(0, {0x42});
                    w.code(0x7FFF, {0x7E});
                    w.eeprom(0x7FF, {0x7F});
                },
                {{Buf::Rom, 0xE030, {0x42}}, {Buf::Rom, 0xE000, {0x42}}, {Buf::Rom, 0x7FFF, {0x7E}},
                 {Buf::Eeprom, 0x07FF, {0x7F}}}},
        // The extra request 0x80E0 into the third slot; byte EEPROM to 0x1FF.
        ChipRow{"ExtraRequest80E0", Model::QX28F4889,
                [](const ChipWriter& w) {
                    w.config(64, {0x89});
                    w.eeprom(0x1FF, {0x1F});
                },
                {{Buf::Rom, 0xE060, {0x89}}, {Buf::Eeprom, 0x01FF, {0x1F}}}},
        // MTP area of QX63P2363: words 0xC000 to 0xC0FF into 0x8000 to 0x81FF.
        ChipRow{"ShortMtpArea", Model::QX63P2363,
                [](const ChipWriter& w) {
                    w.code(0xC000, {0x20, 0x21});
                    w.code(0xC0FF, {0x2E, 0x2F});
                },
                {{Buf::Rom, 0x8000, {0x20, 0x21}}, {Buf::Rom, 0x81FE, {0x2E, 0x2F}}}},
        // Extra requests 0x2000, 0x2040 and 0x1040 into slots 1 to 3; a[14] and a[15] from r[64].
        ChipRow{"ThreeExtraRequests", Model::QX28F0549,
                [](const ChipWriter& w) {
                    w.config(64, {0x49});
                    w.config(96, {0x4B});
                },
                {{Buf::Rom, 0xE060, {0x49}}, {Buf::Rom, 0xE080, {0x4B}}, {Buf::Rom, 0xE00E, {0x49, 0x49}}}}),
    [](const auto& info) { return std::string(info.param.kind); });

// Requests the chip does not have are answered with the error reply 0xF2.
struct Absent {
    Model model;
    uint8_t command;
    uint16_t address;
};

class AbsentTest : public ChipRowTest {};

TEST_F(AbsentTest, RequestOutsideTheChipGetsTheErrorReply) {
    for (const Absent& a : {Absent{Model::QX1102, 0x38, 0x8040}, Absent{Model::QX63F0696, 0x38, 0x8000},
                            Absent{Model::QX1102, 0x38, 0x2000}, Absent{Model::QX1102, 0x42, 0x0200},
                            Absent{Model::QX63F0696, 0x42, 0x0040}, Absent{Model::VK62P83, 0x48, 0x0000}}) {
        load_chip(a.model);
        send_command(1, 0, 0x37);
        receive_ack();
        if (a.command == 0x42) send_command_eeprom(3, a.address, a.command);
        else send_command(3, a.address, a.command);
        receive_ack();
        EXPECT_EQ(ws().command, 0xF2) << model_name(a.model) << " " << std::hex << int(a.command) << " at " << a.address;
        EXPECT_EQ(ws().data_buf[1], 1);
    }
}

// After a download and its finish the chip keeps the check values the
// programmer answered, and the read shows them.
TEST_F(AbsentTest, ReadShowsTheCheckValuesOfTheFinish) {
    sim::install_firmware(*programmer, bus);
    prepare(Model::QX1102);
    auto& s = ws();
    for (int a = s.rom_addr_start; a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = static_cast<uint8_t>(a * 3);
    ASSERT_TRUE(down_load());
    send_command(1, 0, 0x05);
    receive_ack();
    ASSERT_EQ(s.command, 0x06);
    const uint16_t answered = static_cast<uint16_t>(s.data_buf[1] << 8 | s.data_buf[2]);
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    // The chip keeps it at bytes 0x38 (low) and 0x39 (high) of the option copy.
    EXPECT_EQ(s.file_buf[0xE020 + 0x38], answered & 0xFF);
    EXPECT_EQ(s.file_buf[0xE020 + 0x39], answered >> 8);
    EXPECT_EQ(s.file_check_sum2, answered);
    EXPECT_NE(s.file_check_sum2, 0xFFFF);
}

// The ROM range of QX63F0336 follows bit 0 of option byte 2 as the chip holds it
// (r[4], rebuilt into a[2]), not as the program holds it when the read starts:
// set, the ROM ends at 0x1FFF.
class RangeTest : public ChipRowTest {};

TEST_F(RangeTest, RomEndFollowsTheChipsOptionByte2) {
    for (const uint8_t a2 : {uint8_t(0x01), uint8_t(0x00)}) {
        load_chip(Model::QX63F0336);
        ChipWriter w{reader->chip};
        w.config(4, {uint8_t(a2 ^ 0x01)});  // the chip's own byte 2 (r[4]) says the other
        w.code(0x0FFF, {0x1E, 0x1F});
        w.code(0x1000, {0x20, 0x21});
        ws().file_buf[size_t(ws().config_addr_start + 2)] = a2;
        read_command();
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
        EXPECT_EQ(ws().file_buf[0x1FFE], 0x1E) << int(a2);
        EXPECT_EQ(ws().file_buf[0x2000], a2 ? 0x20 : 0xFF) << int(a2);
        EXPECT_EQ(ws().rom_addr_end, a2 ? 0x3FFF : 0x1FFF) << int(a2);
        EXPECT_EQ(ws().file_buf[size_t(ws().config_addr_start + 2)], a2 ^ 0x01);  // rebuilt from the chip
    }
}

// Where the chip keeps the check value by option byte 0 (F = bits 6-4, M = bits 2-0):
// after a download and its finish the read shows it; where the chip keeps none
// the value stays 0 (nothing read back).
struct FinishPlace {
    Model model;
    uint8_t a0;
    bool kept;
};

class FinishPlaceTest : public ReadTest, public ::testing::WithParamInterface<FinishPlace> {};

TEST_P(FinishPlaceTest, ReadShowsTheValueWhereTheChipKeepsIt) {
    const FinishPlace& c = GetParam();
    sim::install_firmware(*programmer, bus);
    prepare(c.model);
    auto& s = ws();
    for (int a = s.rom_addr_start; a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = static_cast<uint8_t>(a * 5 + 1);
    s.file_buf[size_t(s.config_addr_start)] = s.file_buf[size_t(s.config_pwaddr_start)] = c.a0;
    ASSERT_TRUE(down_load());
    send_command(1, 0, 0x05);
    receive_ack();
    ASSERT_EQ(s.command, 0x06);
    const uint16_t answered = static_cast<uint16_t>(s.data_buf[1] << 8 | s.data_buf[2]);
    ASSERT_NE(answered, 0xFFFF);
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_EQ(s.file_check_sum2, c.kept ? answered : 0) << model_name(c.model) << " a0 " << int(c.a0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FinishPlaceTest,
    ::testing::Values(FinishPlace{Model::QX66P887, 0x57, true},    // F = 5, M = 7
                      FinishPlace{Model::QX66P887, 0x31, true},    // F = 3
                      FinishPlace{Model::QX66P887, 0x52, true},    // F = 5
                      FinishPlace{Model::QX66P887, 0x17, false},   // F = 1: none
                      FinishPlace{Model::QX63P0533, 0x30, true},   // F = 3
                      FinishPlace{Model::QX63P0533, 0x51, true},   // F = 5
                      FinishPlace{Model::QX63P0533, 0x27, false},  // F = 2: none
                      FinishPlace{Model::QX65P7315, 0x03, true},   // M = 3
                      FinishPlace{Model::QX65P7315, 0x02, true},   // M = 2
                      FinishPlace{Model::QX63P0688, 0xE3, true},   // option area
                      FinishPlace{Model::QX69P58, 0x57, true}),    // option copy, before the option bits
    [](const auto& info) {
        char b[8];
        std::snprintf(b, sizeof b, "%02X", info.param.a0);
        return std::string(model_name(info.param.model)) + "_" + b;
    });

} // namespace
