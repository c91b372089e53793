// The read command: its frames, the hand-over of a good read, and the failures
// that leave the user's images as they were.
#include "tests/readback/readback_fixture.h"

#include "files/firmware_list.h"
#include "sim/bootloader_hid.h"

#include <cstdio>

namespace {

class ReadCommandTest : public ReadTest {
protected:
    // A model, its chip downloaded, and a user image that differs from the chip.
    void ready(Model m) {
        // The ROM range first holds the low byte of each address and is downloaded, with the
        // EEPROM too when the model has an EEPROM page.
        prepare(m);
        auto& s = ws();
        for (int a = s.rom_addr_start; a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = static_cast<uint8_t>(a);
        ASSERT_TRUE(down_load());
        if (has_eeprom_page(m)) { ASSERT_TRUE(eeprom_down_load()); }
        // The user's images are then overwritten with values the chip does not hold, so any read
        // data handed over would show up in expect_untouched.
        for (int a = s.rom_addr_start; a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = 0x5A;
        s.file_eeprom_buf.fill(0x6B);
        s.file_bootloadrom_buf.fill(0x7C);
        s.xt_message = "user";
        programmer->frames.clear();
        boxes.clear();
        // A full snapshot, taken after the frame log and message boxes are cleared, for
        // expect_untouched to compare with.
        user = s;
    }
    // The user's images and memory map are as they were before the command.
    void expect_untouched() {
        const auto& s = ws();
        EXPECT_TRUE(s.file_buf == user.file_buf);
        EXPECT_TRUE(s.file_eeprom_buf == user.file_eeprom_buf);
        EXPECT_TRUE(s.file_bootloadrom_buf == user.file_bootloadrom_buf);
        EXPECT_EQ(s.rom_addr_start, user.rom_addr_start);
        EXPECT_EQ(s.rom_addr_end, user.rom_addr_end);
        EXPECT_EQ(s.xt_message, "user");
        EXPECT_FALSE(window_open);
    }
    WorkingState user;
};

} // namespace

TEST_F(ReadCommandTest, SendsItsFramesInOrder) {
    ready(Model::QX63F0678);
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    auto c = commands();
    ASSERT_GE(c.size(), 8u);
    // Version query 0x45, 0xE1, two parameter-block reads 0x21, the start command 0x37, then the
    // reads 0x38; the last two frames are 0x40 and 0xE1.
    EXPECT_EQ(std::vector<uint8_t>(c.begin(), c.begin() + 6), (std::vector<uint8_t>{0x45, 0xE1, 0x21, 0x21, 0x37, 0x38}));
    EXPECT_EQ(addresses(0x21), (std::vector<uint16_t>{0xF000, 0xF039}));
    EXPECT_EQ(programmer->frames_with(0x21).front().length, 0x3C);
    EXPECT_EQ(std::vector<uint8_t>(c.end() - 2, c.end()), (std::vector<uint8_t>{0x40, 0xE1}));
    EXPECT_EQ(windows_opened, 1);
    EXPECT_FALSE(window_open);
    EXPECT_EQ(goto_text, "E020");
    // 0x60 / 16 = 6 rows.
    EXPECT_EQ(rom_rows, std::make_pair(0x60 / 16, 0));
}

TEST(ReadParamBlocks, ByFamily) {
    using V = std::vector<std::pair<int32_t, int>>;
    auto blocks = [](Model m) {
        V v;
        for (auto b : read_param_blocks(m)) v.push_back({b.address, b.length});
        return v;
    };
    // One block at 0x7D00 for some models and 0x8D00 for QXA305; others read two or three
    // 0x3C-long blocks 0x39 apart.
    EXPECT_EQ(blocks(Model::QX65P7575), (V{{0x7D00, 0x37}}));
    EXPECT_EQ(blocks(Model::QXA305), (V{{0x8D00, 0x37}}));
    EXPECT_EQ(blocks(Model::QX28F4899), (V{{0xF000, 0x3C}, {0xF039, 0x3C}, {0xF072, 0x3C}}));
    EXPECT_EQ(blocks(Model::QX1102), (V{{0xF000, 0x3C}, {0xF039, 0x3C}}));
}

// A programmer that waits in the boot loader of a cut-off firmware update
// answers the version query as the boot loader: the read asks nothing more and
// names the way out.
TEST_F(ReadCommandTest, BootLoaderAnswerNamesTheWayOut) {
    ready(Model::QX65P7575);
    auto loader = std::make_shared<sim::BootLoader>();
    programmer->set_mode(std::make_shared<sim::BootLoaderMode>(loader));
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Failed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, std::string(kReadIncomplete) +
                                       "\n烧写器停留在BootLoader中，固件更新未完成！请重新插拔烧写器，再点击下载程序继续更新固件。");
    // The version query is the only frame the boot loader gets.
    EXPECT_EQ(loader->frames.size(), 1u);  // the version query alone
    expect_untouched();
}

TEST_F(ReadCommandTest, NoProgrammerEndsAtOnce) {
    ready(Model::QX65P7575);
    // With no programmer on the bus the command stops before sending anything and shows only
    // kCommError2.
    bus.unplug(programmer);
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::NoProgrammer);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCommError2});
    expect_untouched();
}

TEST_F(ReadCommandTest, OtherVersionReplyIsNotCompared) {
    ready(Model::QX65P7575);
    // Left unchanged because, with the fixture's default reply code for 0x45, the version is not
    // compared or shown.
    panels[0] = "before";
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_EQ(panels[0], "before");
}

TEST_F(ReadCommandTest, MatchingVersionIsShownAndTheReadGoesOn) {
    ready(Model::QX65P7575);
    // Removing the override makes 0x45 answer normally, so the version is compared.
    programmer->faults.reply_code_for.erase(0x45);
    GetSrec_tmp();
    const std::string expected = firmware_version_of(ws().str.at(1));
    int v[5] = {};
    // The expected text has the form v%d.%d_20%d.%d.%d; the year is sent less 2000, e.g.
    // "v9.9_2026.1.1" is sent as {9, 9, 26, 1, 1}.
    ASSERT_EQ(std::sscanf(expected.c_str(), "v%d.%d_20%d.%d.%d", &v[0], &v[1], &v[2], &v[3], &v[4]), 5);
    for (int i = 0; i < 5; ++i) programmer->version[size_t(i)] = static_cast<uint8_t>(v[i]);
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_EQ(panels[0], expected);
    EXPECT_EQ(ws().sVersion, expected);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ReadCommandTest, VersionMismatchReadsNothing) {
    ready(Model::QX65P7575);
    programmer->faults.reply_code_for.erase(0x45);
    programmer->version = {9, 9, 26, 1, 1};
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::VersionMismatch);
    EXPECT_EQ(panels[0], "v9.9_2026.1.1");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kReadVersionMismatch});
    // A mismatch stops after the version query, before any read.
    EXPECT_EQ(commands(), std::vector<uint8_t>{0x45});
    expect_untouched();
}

TEST_F(ReadCommandTest, BadBlockMidReadLeavesTheImagesAndSaysSo) {
    ready(Model::QX63F0678);
    reader->bad_block_at = 40;  // a ROM block, not the last one
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Failed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, kReadIncomplete);
    EXPECT_FALSE(boxes.saw("开始读取！"));
    expect_untouched();
    // The programmer is taken out of its read all the same.
    auto c = commands();
    EXPECT_EQ(std::vector<uint8_t>(c.end() - 2, c.end()), (std::vector<uint8_t>{0x40, 0xE1}));
}

TEST_F(ReadCommandTest, BadEepromBlockFailsTheRead) {
    ready(Model::QX63F0678);
    // 2 + 128 + 3 = 133: the two option reads, the 128 ROM blocks, then index 3 of the EEPROM
    // blocks.
    reader->bad_block_at = 2 + 128 + 3;  // options, ROM, then the fourth EEPROM block
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Failed);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kReadIncomplete});
    expect_untouched();
}

TEST_F(ReadCommandTest, UnpluggedMidReadStopsAndLeavesTheImages) {
    ready(Model::QX63F0678);
    programmer->faults.unplug_after_frames = 20;
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Failed);
    // One failure, one message: the link's.
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kCommError2}));
    // Nothing goes out after the unplug: exactly the 20 frames before it.
    EXPECT_EQ(programmer->frames.size(), 20u);
    expect_untouched();
}

TEST_F(ReadCommandTest, SilentProgrammerTimesOut) {
    ready(Model::QX65P7575);
    // No reply to the start command, so the read ends on a time-out with 0x37 the last command
    // sent.
    programmer->faults.silent_for[0x37] = true;
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Failed);
    // One failure, one message: the link's.
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kCommError2}));
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().back(), 0x37);
    expect_untouched();
}
