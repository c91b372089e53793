// The blank check: its frames and pauses, and what each reply shows.
#include "tests/readback/readback_fixture.h"

namespace {

struct AnswerCase {
    uint8_t code;
    // The test copies these bytes into the reply array from index 1 on; index 0 stays zero.
    std::vector<uint8_t> data;  // d0 ...
    BlankAnswer::Box box;
    std::string text;
};
// Prints the code in decimal and the expected text, so a failing parameter is named readably in
// the test output.
void PrintTo(const AnswerCase& v, std::ostream* os) { *os << int(v.code) << " " << v.text; }

class BlankAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

class BlankCheckTest : public ReadTest {
protected:
    void SetUp() override {
        ReadTest::SetUp();
        // Both hooks log each switch as a string in call order, so a test can check that the
        // window is locked during the check and restored afterwards.
        main_hooks().set_main_enabled = [this](bool e) { enabled.push_back(e ? "main on" : "main off"); };
        main_hooks().set_control_enabled = [this](const std::string& n, bool e) { enabled.push_back(n + (e ? " on" : " off")); };
        prepare(Model::QX65P7575);
        // Frames sent while preparing are dropped, so that commands() only sees what BlkChk sends.
        programmer->frames.clear();
    }
    std::vector<std::string> enabled;
};

} // namespace

TEST_P(BlankAnswerTest, ShowsTheReply) {
    const auto v = GetParam();
    // The array is zero-filled, so bytes a row leaves out read 0. For example, {3, 0x7D, 0x00}
    // gives d[1]=3, d[2]=0x7D and d[3]=0, which is address 7D00 and gets the pin message.
    std::array<uint8_t, 33> d{};
    for (size_t i = 0; i < v.data.size(); ++i) d[i + 1] = v.data[i];
    BlankAnswer a = blank_check_answer(v.code, d);
    EXPECT_EQ(a.box, v.box);
    EXPECT_EQ(a.text, v.text);
}

using Box = BlankAnswer::Box;
// With 0xF2 and d[1]=3, the address comes from d[2..3] and the data from d[5]; d[4] is not shown,
// so 0xFF there leaves Data:0B. Codes with no message go to the panel as the code in hex followed
// by 00.
INSTANTIATE_TEST_SUITE_P(
    Replies, BlankAnswerTest,
    ::testing::Values(AnswerCase{0x04, {}, Box::Info, "芯片为空!"},
                      AnswerCase{0xF2, {1}, Box::Plain, "Command error!"},
                      AnswerCase{0xF2, {3, 0x7C, 0xFF, 0x00, 0x5A}, Box::Info, "Chip not blank!\nChip Addr:7CFF Data:5A"},
                      AnswerCase{0xF2, {3, 0x00, 0x0A, 0xFF, 0x0B}, Box::Info, "Chip not blank!\nChip Addr:000A Data:0B"},
                      AnswerCase{0xF2, {3, 0x7D, 0x00}, Box::Info, "引脚错误2,检查芯片是否正确!"},
                      AnswerCase{0xF2, {5}, Box::Info, "Check_sum error!"},
                      AnswerCase{0xF2, {7}, Box::None, ""},
                      AnswerCase{0x02, {}, Box::None, ""},
                      AnswerCase{0xE2, {}, Box::InfoLine, "E200"},
                      AnswerCase{0x00, {}, Box::InfoLine, "0000"}));

TEST_F(BlankCheckTest, BlankChipFramesAndPauses) {
    // Fills the 32 bytes at 0x7D00 with 0..31, which the 0x21 frame must carry: length 0x23,
    // address 0x7D00, and 31 in its last data byte.
    for (int i = 0; i < 32; ++i) ws().file_buf[size_t(0x7D00 + i)] = static_cast<uint8_t>(i);
    BlkChk();
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{kChipBlank});
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Info);
    ASSERT_EQ(commands(), (std::vector<uint8_t>{0xE1, 0x21, 0x03, 0xE1}));
    const auto block = programmer->frames_with(0x21).front();
    EXPECT_EQ(block.length, 0x23);
    EXPECT_EQ(block.address, 0x7D00);
    EXPECT_EQ(block.data[31], 31);
    EXPECT_EQ(pauses.durations, (std::vector<int>{1000, 2000, 3000, 1000}));
    // The button is locked before the main window and unlocked after it, in reverse order.
    EXPECT_EQ(enabled, (std::vector<std::string>{"btnBlkChk off", "main off", "main on", "btnBlkChk on"}));
}

TEST_F(BlankCheckTest, ProgrammedChipIsNotBlank) {
    // The chip is word-addressed, so byte 0x124 is reported as address 0092.
    programmer->rom[0x0124] = 0x3C;  // word 0x92
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Chip not blank!\nChip Addr:0092 Data:3C"});
}

TEST_F(BlankCheckTest, MissingChipGivesThePinMessage) {
    reader->chip.inserted = false;
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kPinError2});
}

TEST_F(BlankCheckTest, CommandErrorInAPlainBox) {
    programmer->set_handler(0x03, [](sim::Programmer& p, const sim::Request&) { p.reply(0xF2, {1}); });
    BlkChk();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Plain);
    EXPECT_EQ(boxes.shown[0].text, kCommandError);
}

TEST_F(BlankCheckTest, UnknownReplyGoesToThePanelWithALongerPause) {
    // An unlisted reply gives no box, only a panel line, and adds a further 3000 pause; the
    // closing 0xE1 is still sent.
    programmer->faults.reply_code_for[0x03] = 0xE2;
    BlkChk();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(info_lines, std::vector<std::string>{"E200"});
    EXPECT_EQ(pauses.durations, (std::vector<int>{1000, 2000, 3000, 3000, 1000}));
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().back(), 0xE1);
}

TEST_F(BlankCheckTest, SilentProgrammerIsReportedAndTheWindowComesBack) {
    // With no reply, both the communication box and the panel line "0000" appear, and the button
    // is enabled again.
    programmer->faults.silent_for[0x03] = true;
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCommError2});
    EXPECT_EQ(info_lines, std::vector<std::string>{"0000"});
    EXPECT_EQ(enabled.back(), "btnBlkChk on");
}

TEST_F(BlankCheckTest, NoProgrammerSendsNothing) {
    // With nothing on the bus, no pause is taken, yet the button still comes back.
    bus.unplug(programmer);
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCommError2});
    EXPECT_TRUE(pauses.durations.empty());
    EXPECT_EQ(enabled.back(), "btnBlkChk on");
}

// A flash chip whose erased memory reads 0x00: zeros are blank, an 0xFF is not
// (byte addressing: the chip address is the byte's).
TEST_F(BlankCheckTest, ZeroErasedChipIsBlankWhenAllZero) {
    prepare(Model::QX28F4869);
    reader->render(Model::QX28F4869);
    reader->chip.from_download = false;
    // Zero-filling the chip's code, with from_download cleared, sets the contents the check reads;
    // the later 0xFF at byte 0x1234 is reported at that same address.
    std::fill(reader->chip.code.begin(), reader->chip.code.end(), uint8_t(0x00));
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kChipBlank});
    // Clearing the boxes lets the second check's message be compared on its own.
    boxes.clear();
    reader->chip.code[0x1234] = 0xFF;
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Chip not blank!\nChip Addr:1234 Data:FF"});
}

// A chip that erases to zero, put in the socket before anything was downloaded,
// is blank.
TEST_F(BlankCheckTest, FreshZeroErasedChipIsBlank) {
    prepare(Model::QX28F4869);
    // Precondition: no ROM has reached the programmer yet.
    ASSERT_FALSE(programmer->rom_received);
    BlkChk();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kChipBlank});
}
