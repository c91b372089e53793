// The requests of the read-back routines and where their replies land.
#include "tests/readback/readback_fixture.h"

namespace {

// Runs read_code (and read_eeprom_code) on scratch buffers after the start command.
class ReadCodeTest : public ReadTest {
protected:
    // Sends the start command and waits for its ack before the frame log is cleared, so
    // addresses() later shows only the read's own requests; the EEPROM read runs only when the
    // code read succeeded, and ok holds the combined result.
    ReadBuffers run(Model m, bool eeprom = false) {
        prepare(m);
        send_command(1, 0, 0x37);
        receive_ack();
        programmer->frames.clear();
        ReadBuffers b = make_read_buffers();
        ok = read_code(b);
        if (ok && eeprom) ok = read_eeprom_code(b);
        return b;
    }
    // n addresses spaced step apart, e.g. steps(0, 32, 512) gives 0x0000, 0x0020, ..., 0x3FE0.
    static std::vector<uint16_t> steps(uint16_t first, int step, int n) {
        std::vector<uint16_t> v;
        for (int i = 0; i < n; ++i) v.push_back(static_cast<uint16_t>(first + step * i));
        return v;
    }
    bool ok = false;
};

} // namespace

TEST_F(ReadCodeTest, FlashModelReadsOptionsExtrasRomAndEeprom) {
    ReadBuffers b = run(Model::QX28F4869, true);
    ASSERT_TRUE(ok);
    // The repeated 0x1000 request goes out; its reply is dropped.
    EXPECT_EQ(addresses(cmd::ReadOption), (std::vector<uint16_t>{0x1000, 0x2000, 0x1000, 0x1001}));
    EXPECT_EQ(addresses(cmd::ReadCode), steps(0, 32, 512));  // byte addresses up to 0x3FFF
    EXPECT_EQ(addresses(cmd::ReadEeprom), steps(0, 32, 32));  // E = 0x3FF
    // The landing address of the option read, kept as four upper-case hex digits.
    EXPECT_EQ(b.optionaddr_temp, "E020");
    EXPECT_EQ(b.rom_addr_start, 0);
    EXPECT_EQ(b.rom_addr_end, 0x3FFF);
}

TEST_F(ReadCodeTest, DroppedReplyLeavesItsSlotAlone) {
    prepare(Model::QX28F4869);
    reader->render(Model::QX28F4869);
    reader->chip.from_download = false;
    // Slots 64..95 differ from 0x11, so a reply landing at 0xE060 would show up; with landing
    // 0xE020, slot 64 is 0xE020 + 0x40 = 0xE060.
    std::fill(reader->chip.option_slots.begin() + 64, reader->chip.option_slots.begin() + 96, uint8_t(0xAB));
    ws().file_buf[0xE060] = 0x11;  // the slot of the dropped reply
    send_command(1, 0, 0x37);
    receive_ack();
    ReadBuffers b = make_read_buffers();
    ASSERT_TRUE(read_code(b));
    EXPECT_EQ(b.file_buf[0xE060], 0x11);
}

// On this model each request carries the image byte address halved: a 32-byte block at image 0x20
// is asked for at 0x10.
TEST_F(ReadCodeTest, WordAddressedModelHalvesTheAddresses) {
    ReadBuffers b = run(Model::QX63F0678, true);
    ASSERT_TRUE(ok);
    const auto code = addresses(cmd::ReadCode);
    EXPECT_EQ(code.front(), 0x8010);  // option read 0x8010, 0x8020
    // The first two 0x38 requests are the option reads at 0x8010 and 0x8020 and are skipped here.
    std::vector<uint16_t> rom(code.begin() + 2, code.end());
    // 128 blocks of 32 bytes cover 4096 bytes, image 0x000..0xFFF.
    EXPECT_EQ(rom, steps(0, 16, 128));                 // image 0..0xFFF in 32-byte blocks
    EXPECT_EQ(addresses(cmd::ReadEeprom), steps(0, 16, 16));  // word EEPROM, E = 0xFF: 512 bytes
    EXPECT_EQ(b.rom_addr_end, 0xFFF);
}

TEST_F(ReadCodeTest, WordEepromOf1FFSends32Requests) {
    run(Model::QX1102, true);
    ASSERT_TRUE(ok);
    // E = 0x1FF words is 1024 bytes, which takes 32 blocks of 32 bytes at word steps of 16.
    EXPECT_EQ(addresses(cmd::ReadEeprom), steps(0, 16, 32));
}

TEST_F(ReadCodeTest, OptionStepOf16For0x48OfQX63F0508) {
    run(Model::QX63F0508);
    ASSERT_TRUE(ok);
    EXPECT_EQ(addresses(cmd::ReadOption), (std::vector<uint16_t>{0x9000, 0x9010}));
}

TEST_F(ReadCodeTest, BootLoaderAreaFollowsTheOptionBitJustRead) {
    prepare(Model::QX28F0939);
    // Current settings: boot loader off (a[6] bit 6 clear); the chip has it on.
    auto& s = ws();
    s.file_buf[0xE006] = 0x00;
    reader->render(Model::QX28F0939);
    reader->chip.from_download = false;
    // Bit 6 of the chip's r[6] set, against a[6] = 0x00 in the program's option area at 0xE006.
    reader->chip.option_slots[6] = 0x40;
    // Chip bytes 0x4000..0x47FF, the boot-loader area, get a marker so its landing in
    // file_bootloadrom_buf can be checked at both ends.
    std::fill(reader->chip.code.begin() + 0x4000, reader->chip.code.begin() + 0x4800, uint8_t(0x5C));
    send_command(1, 0, 0x37);
    receive_ack();
    programmer->frames.clear();
    ReadBuffers b = make_read_buffers();
    ASSERT_TRUE(read_code(b));
    auto code = addresses(cmd::ReadCode);
    // The chip's options (boot loader on) give the ROM 0..0x3FFF.
    ASSERT_EQ(code.size(), 0x4000u / 32 + 64);
    EXPECT_EQ(code[0x4000 / 32 - 1], 0x3FE0);  // the ROM read covers 0..0x3FFF
    EXPECT_EQ(code[0x4000 / 32], 0x4000);      // then the boot-loader area
    EXPECT_EQ(b.file_bootloadrom_buf[0], 0x5C);
    EXPECT_EQ(b.file_bootloadrom_buf[0x7FF], 0x5C);
    // After a boot-loader read the ROM range reported is the boot-loader area, not 0..0x3FFF.
    EXPECT_EQ(b.rom_addr_start, 0x4000);
    EXPECT_EQ(b.rom_addr_end, 0x47FF);
}

TEST_F(ReadCodeTest, MtpAreaOfQX63P2383LandsAt8000) {
    prepare(Model::QX63P2383);
    auto& s = ws();
    // ROM range from the parameter page words (0x0000 to 0x00FF).
    s.file_buf[0x7D04] = 0x00; s.file_buf[0x7D05] = 0x00;
    s.file_buf[0x7D06] = 0x00; s.file_buf[0x7D07] = 0xFF;
    reader->render(Model::QX63P2383);
    reader->chip.from_download = false;
    // Chip code offset 0x18000 is 2 * 0xC000, the byte address of the first MTP word request.
    std::fill(reader->chip.code.begin() + 0x18000, reader->chip.code.begin() + 0x18800, uint8_t(0x3A));
    send_command(1, 0, 0x37);
    receive_ack();
    programmer->frames.clear();
    ReadBuffers b = make_read_buffers();
    ASSERT_TRUE(read_code(b));
    auto code = addresses(cmd::ReadCode);
    // One option read, eight ROM blocks for image 0x00..0xFF, then 64 MTP requests of 16 words
    // each, which fill 0x800 bytes landing at 0x8000..0x87FF.
    ASSERT_EQ(code.size(), 1u + 8u + 64u);
    EXPECT_EQ(code[0], 0x8000);   // option read
    EXPECT_EQ(code[8], 0x0070);   // last ROM block, image 0xE0
    EXPECT_EQ(code[9], 0xC000);
    EXPECT_EQ(code.back(), 0xC3F0);
    EXPECT_EQ(b.file_buf[0x8000], 0x3A);
    EXPECT_EQ(b.file_buf[0x87FF], 0x3A);
    EXPECT_EQ(b.rom_addr_end, 0xFF);
}

TEST_F(ReadCodeTest, RomEndBelowStartSendsNoRomRequest) {
    prepare(Model::QX63P2363);
    auto& s = ws();
    // The parameter page words are high byte first: start 0x0100, end 0x0010, so the end lies
    // below the start.
    s.file_buf[0x7D04] = 0x01; s.file_buf[0x7D05] = 0x00;
    s.file_buf[0x7D06] = 0x00; s.file_buf[0x7D07] = 0x10;
    send_command(1, 0, 0x37);
    receive_ack();
    programmer->frames.clear();
    ReadBuffers b = make_read_buffers();
    ASSERT_TRUE(read_code(b));
    // Option read, then the 16 MTP requests only.
    EXPECT_EQ(addresses(cmd::ReadCode), (std::vector<uint16_t>{0x8000, 0xC000, 0xC010, 0xC020, 0xC030, 0xC040, 0xC050,
                                                          0xC060, 0xC070, 0xC080, 0xC090, 0xC0A0, 0xC0B0, 0xC0C0,
                                                          0xC0D0, 0xC0E0, 0xC0F0}));
}

TEST_F(ReadCodeTest, NothingRowKeepsTheOptionAreaAndLandsInTheCopy) {
    prepare(Model::QX69P58);
    auto& s = ws();
    for (int i = 0; i < 16; ++i) s.file_buf[size_t(0x2100 + i)] = static_cast<uint8_t>(0xA0 + i);
    // The programmer learns the ROM range from the parameter page.
    send_command(0x37, 0x7D00, 0x21);
    receive_ack();
    reader->render(Model::QX69P58);
    reader->chip.from_download = false;
    // Slot i holds i, so where each slot lands in the image can be read off its value.
    for (int i = 0; i < 32; ++i) reader->chip.option_slots[size_t(i)] = static_cast<uint8_t>(i);
    send_command(1, 0, 0x37);
    receive_ack();
    ReadBuffers b = make_read_buffers();
    ASSERT_TRUE(read_code(b));
    // 0x2100 keeps its prior value while the read lands at 0x2120: slot 0 at 0x2120, slot 31 at
    // 0x213F.
    EXPECT_EQ(b.file_buf[0x2100], 0xA0);
    EXPECT_EQ(b.file_buf[0x2120], 0x00);
    EXPECT_EQ(b.file_buf[0x213F], 0x1F);
    EXPECT_EQ(b.optionaddr_temp, "2120");
}

TEST_F(ReadCodeTest, WrongReplyInAnEarlyBlockFailsTheRead) {
    // bad_block_at counts requests from 0: index 3 is the fourth option request, 0x1001.
    reader->bad_block_at = 3;
    ReadBuffers b = run(Model::QX28F4869);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(b.failed);
    // A wrong reply fails the read without being a link failure.
    EXPECT_FALSE(b.link_failed);
    EXPECT_EQ(b.failed_command, cmd::ReadOption);
    EXPECT_EQ(b.failed_address, 0x1001);
    // Nothing after the failed block.
    EXPECT_EQ(programmer->frames.size(), 4u);
}

TEST_F(ReadCodeTest, WrongReplyToARequestThatDoesNotCountIsPassedOver) {
    // Index 1 is the 0x2000 request; its wrong reply is passed over and the read still succeeds.
    reader->bad_block_at = 1;  // the 0x2000 extra request
    run(Model::QX28F4869);
    EXPECT_TRUE(ok);
}

TEST(ReadTables, ChangeArrayOrsTheMaskOverTwiceTheOptionSize) {
    Image img{};
    img[0x2100] = 0x01;
    img[0x2101] = 0x10;
    img[0x2102] = 0x22;
    std::array<uint8_t, 257> mask{};
    mask[0] = 0x80;
    mask[1] = 0x01;
    mask[2] = 0xFF;
    auto r = change_array(img, mask, 0x2100, 1);
    // 0x01 | 0x80 = 0x81 and 0x10 | 0x01 = 0x11; with option size 1 only two bytes are ORed, and
    // byte 2 comes out 0x00 rather than 0x22 | 0xFF.
    EXPECT_EQ(r[0], 0x81);
    EXPECT_EQ(r[1], 0x11);
    EXPECT_EQ(r[2], 0x00);  // beyond 2 * option_size
}

// A model, the option byte a[0] given to its rebuild row's selector, and the source offset s it
// must return.
struct SelectorCase {
    Model model;
    uint8_t a0;
    int s;
};

class SelectorTest : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(SelectorTest, PicksTheSourceOffset) {
    const auto c = GetParam();
    const OptionAreaRebuild* row = rebuild_row(c.model);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rebuild_selector(*row, c.a0), c.s);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SelectorTest,
    ::testing::Values(SelectorCase{Model::QX66P887, 0x30, 0},    // F = 3
                      SelectorCase{Model::QX66P887, 0x57, 0},    // F = 5, M = 7
                      SelectorCase{Model::QX66P887, 0x61, 12},   // F = 6, M = 1
                      SelectorCase{Model::QX66P887, 0x60, 18},   // F = 6, M = 0
                      SelectorCase{Model::QX66P887, 0x12, 6},
                      SelectorCase{Model::QX63P0533, 0x60, 30},
                      SelectorCase{Model::QX65P7575, 0x03, 8},
                      SelectorCase{Model::QX65P7575, 0x0B, 8},   // M looks at bits 0..2 only
                      SelectorCase{Model::QX65P7575, 0x02, 0},
                      SelectorCase{Model::QX1153, 0x04, 6},
                      SelectorCase{Model::QX1170, 0x03, 32},
                      SelectorCase{Model::QX65P548, 0x50, 20},   // 4 * F
                      SelectorCase{Model::QX65P548, 0x60, 0}));  // F = 6: bytes stay

TEST(ReadTables, EveryModelHasAnOptionReadAndARebuildRow) {
    // Every index below kModelCount is cast to a Model, so a model left out of either table fails
    // here.
    for (int i = 0; i < kModelCount; ++i) {
        const auto m = static_cast<Model>(i);
        EXPECT_NE(option_read_row(m), nullptr) << model_name(m);
        EXPECT_NE(rebuild_row(m), nullptr) << model_name(m);
    }
}
