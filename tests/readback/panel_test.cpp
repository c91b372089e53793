// The read-back lines of the information panel after a read: the values the
// chip keeps about its contents, beside the file's own.
#include "tests/readback/readback_fixture.h"

#include <algorithm>

namespace {

class PanelTest : public ReadTest {
protected:
    // A chip of model m whose option space holds the given bytes (offsets from
    // the landing address of the option read), the rest as downloaded.
    void chip(Model m, uint8_t a0, std::vector<std::pair<int, uint8_t>> bytes) {
        prepare(m);
        auto& s = ws();
        // The same a[0] goes to both option areas before the download; the slots chosen by the
        // caller are then overwritten on the rendered chip, so the read sees the downloaded option
        // bytes except at those offsets.
        s.file_buf[size_t(s.config_addr_start)] = s.file_buf[size_t(s.config_pwaddr_start)] = a0;
        ASSERT_TRUE(down_load());
        reader->render(m);
        reader->chip.from_download = false;
        // Offsets count from the option read's landing address; a two-byte value is given low byte
        // first, so {0x1A, 0x34}, {0x1B, 0x12} stand for 0x1234.
        for (auto [k, v] : bytes) reader->chip.option_slots[size_t(k)] = v;
        // Cleared so the checks after the read see only the messages of the read itself.
        boxes.clear();
    }
    std::vector<std::string> read_lines() const {
        std::vector<std::string> out;
        for (const auto& l : info)
            if (l.rfind("read", 0) == 0) out.push_back(l);
        return out;
    }
};

} // namespace

TEST_F(PanelTest, OneTimeModelShowsItsStoredSum) {
    chip(Model::QX63P0568, 0x20, {{0x1A, 0x34}, {0x1B, 0x12}});
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_EQ(ws().file_check_sum2, 0x1234);
    EXPECT_EQ(read_lines(), std::vector<std::string>{"read option check sum=1234H (不包含配置项)"});
    EXPECT_NE(std::find(info.begin(), info.end(), "芯片信息：QX63P0568"), info.end());
}

TEST_F(PanelTest, FlashModelShowsRomOptionAndEepromValues) {
    // Three pairs, low byte first: 0x70/0x71 give 0x1234 (shown as the option check sum and as the
    // ROM CRC), 0x72/0x73 give 0x5678 (EEPROM) and 0x74/0x75 give 0x9ABC (OPTION).
    chip(Model::QX28F4869, 0x00, {{0x70, 0x34}, {0x71, 0x12}, {0x72, 0x78}, {0x73, 0x56}, {0x74, 0xBC}, {0x75, 0x9A}});
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_EQ(read_lines(), (std::vector<std::string>{"read option check sum=1234H (不包含配置项)",
                                                      "read CRC Value=1234H(ROM), 9ABCH(OPTION),5678H(EEPROM)"}));
}

TEST_F(PanelTest, HiddenCheckSumShowsNoReadLine) {
    // With a[0] = 0x60 this model leaves checksum_show off, so a stored sum is read but no read
    // line is added.
    chip(Model::QX66P887, 0x60, {{0x1A, 0x34}, {0x1B, 0x12}});
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_FALSE(ws().checksum_show);
    EXPECT_TRUE(read_lines().empty());
}

TEST_F(PanelTest, StoredZeroCountsAsNothingRead) {
    // A stored sum of 0x0000 yields no read line at all.
    chip(Model::QX63P0568, 0x20, {{0x1A, 0x00}, {0x1B, 0x00}});
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_TRUE(read_lines().empty());
}

TEST_F(PanelTest, FailedReadKeepsThePanel) {
    chip(Model::QX63P0568, 0x20, {{0x1A, 0x34}, {0x1B, 0x12}});
    // Seeded so the test can tell that a failed read neither clears nor adds panel lines.
    info = {"before"};
    // The very first request gets a wrong reply, so the read fails before any sum is taken and
    // file_check_sum2 stays 0.
    reader->bad_block_at = 0;
    read_command();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Failed);
    EXPECT_EQ(info, std::vector<std::string>{"before"});
    EXPECT_EQ(ws().file_check_sum2, 0);
}
