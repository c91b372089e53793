/*
 * Drives the programming dialog against the simulated programmer and chip socket. Each test opens
 * the dialog through the fixture and ticks or clicks its widgets by object name. It then checks
 * the bytes each simulated chip received, the frames the programmer saw, the message boxes shown
 * and the ID fields. The ID runs from the start text through the next-ID field into the chip's ROM
 * at id_addr_start, most significant byte first, and on into the settings file. Faults set on the
 * programmer (silence, unplugging, forged replies, scripted pauses) check how a failed command
 * ends: the message shown, what the chip got, and that the buttons come back.
 */
#include "tests/program/program_fixture.h"

#include "core/settings.h"
#include "files/image_files.h"
#include "core/check_values.h"
#include "link/programming.h"
#include "tests/support/memory_map.h"

#include <QLabel>
#include <algorithm>
#include <functional>
#include <utility>

// Start 0010 with step 2 gives the IDs 0010, 0012 and 0014 to the three chips and leaves 0016 as
// the next ID. Ticking the ID box forces the download box on, locks it and grows the dialog to its
// ID height.
TEST_F(ProgramTest, ThreeChipsGetIdsAdvancingByTheStep) {
    open();
    tick("cbxIDconfig");
    EXPECT_TRUE(child<QCheckBox>("cbxDownload")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("cbxDownload")->isEnabled());
    EXPECT_EQ(dlg->height(), TfrmProgram::kHeightIdShown);
    child<QComboBox>("cbbStep")->setCurrentText("2");
    EXPECT_EQ(text("medNextID"), "0010");

    // Each click on BitBtn1 runs one whole command, so each click adds one chip to the socket.
    for (int i = 0; i < 3; ++i) click("BitBtn1");

    ASSERT_EQ(socket->chips.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The two-byte ID sits at 0x0400: high byte 0x00, then low byte 0x10, 0x12 and 0x14 for
        // chips 0 to 2.
        EXPECT_EQ(socket->chips[i][0x0400], 0x00) << i;
        EXPECT_EQ(socket->chips[i][0x0401], 0x10 + 2 * i) << i;
    }
    EXPECT_EQ(text("medNextID"), "0016");
    EXPECT_EQ(child<QLabel>("StaticText4")->text(), QString::fromUtf8("编程完毕!"));
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();

    // The check values follow the ID written last.
    const uint16_t sum = ws().file_check_sum, crc = ws().crc_value;
    // Recounting from the working buffer gives the same values, so the buffer already holds the ID
    // written last.
    acount_checksum();
    EXPECT_EQ(ws().file_check_sum, sum);
    EXPECT_EQ(ws().crc_value, crc);

    // Neither Escape nor the window's close closes it: "退出" does.
    QTest::keyClick(dlg.data(), Qt::Key_Escape);
    dlg->close();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(main->isEnabled());

    // Reopening continues after the last chip, as a restart would: no number twice.
    click("BitBtn2");
    EXPECT_TRUE(main->isEnabled());
    // BitBtn2 re-enabled the main window. The fresh dialog's start field now shows 0016, not the
    // 0010 it began with.
    open();
    EXPECT_EQ(text("edtInitID"), "0016");
    EXPECT_EQ(text("medNextID"), "0016");
}

// With three bytes the ID 0A0B0C fills 0x0400 to 0x0402 in that order, and the next ID advances by
// one to 0A0B0D.
TEST_F(ProgramTest, ThreeByteIdMostSignificantFirst) {
    ws().id_len = 3;
    ws().id_len_text = "3";
    ws().id_start_text = "0A0B0C";
    open();
    tick("cbxIDconfig");
    click("BitBtn1");
    ASSERT_EQ(socket->chips.size(), 1u);
    EXPECT_EQ(socket->chips[0][0x0400], 0x0A);
    EXPECT_EQ(socket->chips[0][0x0401], 0x0B);
    EXPECT_EQ(socket->chips[0][0x0402], 0x0C);
    EXPECT_EQ(text("medNextID"), "0A0B0D");
}

// With id_addr_start at rom_addr_end, a two-byte ID covers rom_addr_end and rom_addr_end + 1, so
// kIdOutsideRom is shown. Clearing the frames first shows that no frame at all goes out, and the
// buffer byte at the ROM end keeps its 0xFF fill.
TEST_F(ProgramTest, IdOutsideRomIsRefusedBeforeAnythingIsSent) {
    ws().id_addr_start = ws().rom_addr_end;  // the second byte would lie past the ROM end
    open();
    tick("cbxIDconfig");
    programmer->frames.clear();
    click("BitBtn1");
    EXPECT_TRUE(boxes.saw(kIdOutsideRom));
    EXPECT_TRUE(programmer->frames.empty());
    EXPECT_EQ(ws().file_buf[ws().rom_addr_end], 0xFF);
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
}

// Starting one byte earlier, the ID covers rom_addr_end - 1 and rom_addr_end, both inside the ROM,
// so 0x00 and 0x10 land there.
TEST_F(ProgramTest, IdEndingOnTheLastRomByteIsWritten) {
    ws().id_addr_start = ws().rom_addr_end - 1;  // the other side of the refusal above
    open();
    tick("cbxIDconfig");
    click("BitBtn1");
    EXPECT_FALSE(boxes.saw(kIdOutsideRom));
    ASSERT_EQ(socket->chips.size(), 1u);
    EXPECT_EQ(socket->chips[0][size_t(ws().rom_addr_end - 1)], 0x00);
    EXPECT_EQ(socket->chips[0][size_t(ws().rom_addr_end)], 0x10);
}

// FFFF is still written as two bytes, after which the next ID shows as 10000. That no longer fits
// two bytes, so the second click shows kIdTooLarge and programs no chip instead of writing 0000.
TEST_F(ProgramTest, IdPastItsLengthIsRefusedRatherThanWrapped) {
    ws().id_start_text = "FFFF";
    open();
    tick("cbxIDconfig");
    click("BitBtn1");
    ASSERT_EQ(socket->chips.size(), 1u);
    EXPECT_EQ(text("medNextID"), "10000");
    click("BitBtn1");
    EXPECT_TRUE(boxes.saw(kIdTooLarge));
    EXPECT_EQ(socket->chips.size(), 1u);
}

// A pause that runs a step of the test while the command waits.
struct ScriptedPause : delay::Backend {
    // Set by a test before the command; it runs once and is then cleared.
    std::function<void(int)> during;
    void wait_ms(int ms) override {
        // std::exchange empties during before calling it, so the step runs on the first pause
        // only. This backend never sleeps: every pause returns at once.
        if (during) std::exchange(during, nullptr)(ms);
    }
};

// The scripted step runs while the command is paused. It checks that the address field and ID box
// are disabled, and that typing FFFF changes neither the field nor id_addr_start. It then sets
// id_addr_start to 0xFFFF directly. The write still refuses it with exactly one kIdOutsideRom box:
// no 0x07 or 0x01 frames, no chip, and both the ROM byte at 0xFFFF and the 0xA5-filled EEPROM
// buffer stay untouched.
TEST_F(ProgramTest, IdSettingsReadOnlyWhileProgrammingAndRangeCheckedWhereWritten) {
    auto& s = ws();
    s.file_eeprom_buf.fill(0xA5);
    open();
    tick("cbxIDconfig");
    programmer->frames.clear();

    ScriptedPause pause;
    // The scripted pause replaces the pause backend for this test's scope only.
    delay::ScopedBackend scoped(&pause);
    bool ran = false;
    pause.during = [&](int) {
        ran = true;
        auto* addr = child<QLineEdit>("edtIDaddr");
        EXPECT_FALSE(addr->isEnabled());
        EXPECT_FALSE(child<QCheckBox>("cbxIDconfig")->isEnabled());
        addr->setFocus();
        addr->selectAll();
        QTest::keyClicks(addr, "FFFF");
        EXPECT_EQ(addr->text(), "0400");
        EXPECT_EQ(s.id_addr_start, 0x0400);
        // However the address changes meanwhile, the write checks it.
        s.id_addr_start = 0xFFFF;
    };
    click("BitBtn1");

    ASSERT_TRUE(ran);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kIdOutsideRom);
    EXPECT_EQ(s.file_buf[0xFFFF], 0xFF);
    EXPECT_TRUE(std::all_of(s.file_eeprom_buf.begin(), s.file_eeprom_buf.end(), [](uint8_t b) { return b == 0xA5; }));
    EXPECT_TRUE(programmer->frames_with(0x07).empty());
    EXPECT_TRUE(programmer->frames_with(0x01).empty());
    EXPECT_TRUE(socket->chips.empty());
    // The command is over: buttons and ID settings are usable again.
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("edtIDaddr")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("cbxIDconfig")->isEnabled());
}

// Because the programmer never answers the link check, the command stops there with a single
// kCommError2 box and programs no chip.
TEST_F(ProgramTest, SilentProgrammerGivesOneMessage) {
    ws().com_opened = false;  // the command runs the link check first
    programmer->faults.no_answer = true;
    open();
    click("BitBtn1");
    ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(boxes.shown[0].text, kCommError2);
    EXPECT_TRUE(socket->chips.empty());
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
}

TEST_F(ProgramTest, ProgrammerPulledOutMidDownloadGivesOneMessage) {
    open();
    // Pulled out after the link, start and first data frames.
    programmer->faults.unplug_after_frames = 4;
    // However many frames go unanswered, the failure shows one kCommError2 box, and no chip is
    // programmed.
    click("BitBtn1");
    ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(boxes.shown[0].text, kCommError2);
    EXPECT_TRUE(socket->chips.empty());
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
}

// Each case forges the reply for the socket's next operation and names the box expected. Codes 1
// and 5 give plain texts, code 3 with 0x7D 0x00 gives the pin-check text, code 3 with other bytes
// gives an info box, and code 9 gives no box.
struct ErrorCase {
    std::vector<uint8_t> data;  // data bytes 0 to 4 of the 0xF2 reply
    msg::Kind kind;
    const char* text;           // nullptr: no box
};

class ProgramErrorTest : public ProgramTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ProgramErrorTest, ErrorReplyShownAndIdKept) {
    const auto& c = GetParam();
    // Set so the mismatch case can report it. Reply bytes 0x01 0x23 give the address 0123, 0x5A
    // the chip data and 0x3C the flash buffer data; the 77 comes from this buffer byte.
    ws().file_buf[0x0123] = 0x77;
    socket->fail_next(c.data[0], c.data[1], c.data[2], c.data[3], c.data[4]);
    open();
    tick("cbxIDconfig");
    click("BitBtn1");
    if (c.text) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        EXPECT_EQ(boxes.shown[0].text, c.text);
    } else {
        EXPECT_TRUE(boxes.shown.empty());
    }
    EXPECT_TRUE(socket->chips.empty());
    // A failed program leaves the next ID at 0010, so the ID is not used up.
    EXPECT_EQ(text("medNextID"), "0010");
    // The closing link command still goes out.
    ASSERT_FALSE(programmer->frames.empty());
    EXPECT_EQ(programmer->frames.back().command, 0xE1);
    EXPECT_TRUE(child<QPushButton>("BitBtn2")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ProgramErrorTest,
    ::testing::Values(ErrorCase{{1, 0, 0, 0, 0}, msg::Kind::Plain, "Command error!"},
                      ErrorCase{{3, 0x7D, 0x00, 0, 0}, msg::Kind::Plain, "管脚检测错误,请查看芯片是否插入正确!"},
                      ErrorCase{{3, 0x01, 0x23, 0x3C, 0x5A}, msg::Kind::Info,
                                "Chip Addr:0123 Data:5A\nFlash_buffer data:3C\nfile_buffer data:77"},
                      ErrorCase{{5, 0, 0, 0, 0}, msg::Kind::Plain, "Check_sum error!"},
                      ErrorCase{{9, 0, 0, 0, 0}, msg::Kind::Plain, nullptr}));

// With download unticked, the command asks kAskProgramLast first. Answering No sends only the 0xE1
// frame, which the command sends first because com_opened is true.
TEST_F(ProgramTest, WithoutDownloadAskFirstAndNoStopsAfterLink) {
    open();
    tick("cbxDownload");  // untick
    ASSERT_FALSE(child<QCheckBox>("cbxDownload")->isChecked());
    ws().com_opened = true;  // linked before: the command starts with its own link command
    programmer->frames.clear();
    boxes.answer_next(msg::Answer::No);
    click("BitBtn1");
    EXPECT_TRUE(boxes.saw(msg::Kind::Question, kAskProgramLast));
    ASSERT_EQ(programmer->frames.size(), 1u);
    EXPECT_EQ(programmer->frames[0].command, 0xE1);

    // Yes programs what the programmer received last, without a download.
    programmer->frames.clear();
    pauses.durations.clear();
    // pauses.durations records every pause in ms. This run takes five, in this order, and sends no
    // 0x11 frame.
    click("BitBtn1");
    EXPECT_EQ(socket->chips.size(), 1u);
    EXPECT_TRUE(programmer->frames_with(0x11).empty());
    EXPECT_EQ(pauses.durations, (std::vector<int>{1000, 1000, 500, 5000, 500}));
}

// Reply code 0x13 to the 0x11 frames fails the download, so no 0x01 frame follows, no chip is
// written and the status label never shows the download-done text.
TEST_F(ProgramTest, FailedDownloadEndsTheCommand) {
    programmer->faults.reply_code_for[0x11] = 0x13;
    open();
    click("BitBtn1");
    EXPECT_TRUE(socket->chips.empty());
    EXPECT_TRUE(programmer->frames_with(0x01).empty());
    EXPECT_NE(child<QLabel>("StaticText4")->text(), QString::fromUtf8("下载完毕!"));
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
}

// With the programmer off the bus before the dialog opens, the command ends with kCommError2 and
// the programming button comes back.
TEST_F(ProgramTest, UnpluggedProgrammerEndsWithTheLinkError) {
    bus.unplug(programmer);
    open();
    click("BitBtn1");
    EXPECT_TRUE(boxes.saw(kCommError2));
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
}

// Typed keys are kept only as hex digits and uppercased, so a1z becomes A1, and the next ID shows
// it padded as 00A1. Text set directly skips that filter: the invalid 1G gives the ID 0, shown
// unpadded.
TEST_F(ProgramTest, IdEditing) {
    open();
    tick("cbxIDconfig");
    auto* init = child<QLineEdit>("edtInitID");
    init->selectAll();
    QTest::keyClicks(init, "a1z");
    EXPECT_EQ(init->text(), "A1");
    EXPECT_EQ(text("medNextID"), "00A1");
    init->clear();
    EXPECT_EQ(text("medNextID"), "0000");
    init->setText("1G");  // pasted
    EXPECT_EQ(text("medNextID"), "0");
    EXPECT_EQ(ws().id_current, 0);

    init->setText("0010");
    // Going to three bytes keeps 0010. Going back to two keeps only the rightmost four digits of
    // ABCDEF, giving CDEF and id_start 0xCDEF.
    child<QComboBox>("cbbIDLen")->setCurrentText("3");
    EXPECT_EQ(init->text(), "0010");
    init->setText("ABCDEF");
    child<QComboBox>("cbbIDLen")->setCurrentText("2");
    EXPECT_EQ(init->text(), "CDEF");
    EXPECT_EQ(text("medNextID"), "CDEF");
    EXPECT_EQ(ws().id_start, 0xCDEF);

    // Increase adds the step, still 1 here: CDEF + 1 = CDF0. Decrease with step 4 from 0001 would
    // go negative, so the ID stays.
    click("btnIncrease");
    EXPECT_EQ(text("medNextID"), "CDF0");
    init->setText("0001");
    child<QComboBox>("cbbStep")->setCurrentText("4");
    click("btnDecrease");  // would go below 0
    EXPECT_EQ(text("medNextID"), "0001");

    tick("cbxIDconfig");  // untick: the download box becomes editable, its tick kept
    EXPECT_TRUE(child<QCheckBox>("cbxDownload")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("cbxDownload")->isChecked());
    EXPECT_EQ(dlg->height(), TfrmProgram::kHeightIdHidden);
}

// id_value reads hex text as unsigned, so FFFFFFFF is 0xFFFFFFFF, and empty or invalid text gives
// 0. id_hex pads to the given width but never cuts a longer value.
TEST_F(ProgramTest, UnsignedIds) {
    EXPECT_EQ(id_value("FFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(id_value(""), 0u);
    EXPECT_EQ(id_value("12G"), 0u);
    EXPECT_EQ(id_hex(0x5, 4), "0005");
    EXPECT_EQ(id_hex(0x12345, 4), "12345");
    ws().id_len = 7;
    ws().id_start_text = "80000000";
    // reset_ids_for_dialog takes the out-of-range length 7 back to 2 and keeps the rightmost four
    // digits of the start text, so 80000000 becomes 0000.
    reset_ids_for_dialog();
    EXPECT_EQ(ws().id_len, 2);
    EXPECT_EQ(ws().id_len_text, "2");
    EXPECT_EQ(ws().id_start, 0);  // "0000", the rightmost four digits
}

TEST_F(ProgramTest, CurrentIdSavedAfterEachChipSurvivesARestart) {
    open();
    tick("cbxIDconfig");
    child<QComboBox>("cbbStep")->setCurrentText("2");
    // Each chip writes ID_START in the section named after chip_message straight to the file; this
    // IniFile on the same path reads it back.
    const ini::IniFile settings(settings_path());
    const std::string section = "ID_" + ws().chip_message;
    for (const char* expected : {"0012", "0014", "0016"}) {
        click("BitBtn1");
        // Written through at once: a crash now would not hand out this number again.
        EXPECT_EQ(settings.ReadString(section, "ID_START", ""), expected);
    }
    ASSERT_EQ(socket->chips.size(), 3u);

    // A new run: fresh state, the chip's settings loaded, the dialog opened.
    const std::string folder = ws().file_path;
    const std::string chip = ws().chip_message;
    delete dlg.data();
    reset_working_state();
    testing_support::fill_default_names();
    ws().file_path = folder;
    ws().chip_message = chip;
    ASSERT_TRUE(read_s19(0x7D00, 0x7FF0, testing_support::bin_dir() + "info/QX63P0298_20.S19").ok);
    testing_support::lay_out_memory_map();
    acount_checksum();
    read_Update();
    EXPECT_EQ(ws().id_addr_start, 0x0400);
    open();
    EXPECT_EQ(text("medNextID"), "0016");
    tick("cbxIDconfig");
    click("BitBtn1");
    ASSERT_EQ(socket->chips.size(), 4u) << (boxes.shown.empty() ? "" : boxes.shown.back().text);
    EXPECT_EQ(socket->chips[3][0x0401], 0x16);
}

// The program command went out, but its answer never came back as a result:
// the chip may carry the ID, so the ID counts as used.
enum class LostAnswer { Silent, Unplugged, Garbled };

class ProgramAnswerLost : public ProgramTest, public ::testing::WithParamInterface<LostAnswer> {};

// In each case the chip holds the ID 0010 but no result came back. The warning names that ID and
// the next one, and the next ID moves to 0011 and is saved to the settings file.
TEST_P(ProgramAnswerLost, IdCountsAsUsedAndTheMessageNamesIt) {
    open();
    tick("cbxIDconfig");
    switch (GetParam()) {
    case LostAnswer::Silent: programmer->faults.silent_for[0x01] = true; break;
    case LostAnswer::Garbled: programmer->faults.reply_code_for[0x01] = 0x55; break;
    case LostAnswer::Unplugged:
        // Pulled out as it takes the program command: the chip is written, the answer is lost.
        programmer->on_frame = [this](const sim::Request& q) {
            if (q.command == 0x01) programmer->faults.unplug_after_frames = 1;
        };
        break;
    }
    click("BitBtn1");

    ASSERT_EQ(socket->chips.size(), 1u);
    EXPECT_EQ(socket->chips[0][0x0400], 0x00);
    EXPECT_EQ(socket->chips[0][0x0401], 0x10);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Warning);
    EXPECT_EQ(boxes.shown.back().text,
              std::string(kProgramResultUnknown) + "\n" + kIdMayBeWritten + "0010" + "\n" + kNextIdIs + "0011");
    EXPECT_EQ(text("medNextID"), "0011");
    const ini::IniFile settings(settings_path());
    EXPECT_EQ(settings.ReadString("ID_" + ws().chip_message, "ID_START", ""), "0011");
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());

    // The link is back: the next chip gets the next ID.
    programmer->faults = sim::Faults{};
    programmer->on_frame = nullptr;
    QCoreApplication::processEvents();
    if (!programmer->plugged()) bus.plug(programmer);
    ASSERT_NE(hid_link().CurrentDevice, nullptr);
    boxes.clear();
    click("BitBtn1");
    ASSERT_EQ(socket->chips.size(), 2u);
    EXPECT_EQ(socket->chips[1][0x0401], 0x11);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(text("medNextID"), "0012");
}

INSTANTIATE_TEST_SUITE_P(Faults, ProgramAnswerLost,
                         ::testing::Values(LostAnswer::Silent, LostAnswer::Unplugged, LostAnswer::Garbled));

// Without auto increase the warning still names the written ID, but the next ID stays 0010 for the
// user to set by hand.
TEST_F(ProgramTest, LostAnswerWithoutAutoIncreaseKeepsTheIdAndSaysSo) {
    open();
    tick("cbxIDconfig");
    tick("cbxIncrease");  // untick "ID自动加": the user numbers the chips by hand
    ASSERT_FALSE(child<QCheckBox>("cbxIncrease")->isChecked());
    programmer->faults.silent_for[0x01] = true;
    click("BitBtn1");
    ASSERT_EQ(socket->chips.size(), 1u);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text,
              std::string(kProgramResultUnknown) + "\n" + kIdMayBeWritten + "0010" + "\n" + kNextIdIs + "0010");
    EXPECT_EQ(text("medNextID"), "0010");
}
