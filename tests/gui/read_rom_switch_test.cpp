// A chip whose option dialog chooses between ROMs, read back with another ROM
// chosen than the one its program was written for: "读取" takes the ROM that the
// chip's own options give. The image then holds the chip's whole program, the
// ROM end is the chip's, the panel's CRC of the image agrees with the CRC the
// chip keeps, "配置芯片" keeps the ROM read, and the program written to a blank
// chip reads back the same.
#include "tests/gui/rom_switch_fixture.h"

#include "core/program_reach.h"
#include "link/read_command.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

using namespace gui_testing;

namespace {

class ReadRomSwitch : public RomSwitch {
protected:
    // "读取": it ends without an error box. The windows closed before it are
    // gone first, as the event loop that takes the click leaves them.
    void read_chip(const std::string& what) {
        match_firmware();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes.clear();
        QTest::mouseClick(frm->btnRead, Qt::LeftButton);
        for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << what << ": " << box.text;
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << what;
        boxes.clear();
    }

    // The ROM value of the panel's line that starts with prefix: the hex digits
    // before "H(ROM)" (empty when no such line is shown).
    std::string rom_value_on_panel(const std::string& prefix) const {
        for (const QString& line : frm->Memo1->toPlainText().split(QLatin1Char('\n'))) {
            const std::string text = line.toStdString();
            if (text.rfind(prefix, 0) != 0) continue;
            const size_t at = text.find("H(ROM)");
            if (at == std::string::npos || at < prefix.size()) return {};
            return text.substr(prefix.size(), at - prefix.size());
        }
        return {};
    }

    // The image holds what the chip holds over the ROM 0 .. end.
    void expect_image_is_chip(int32_t end, const std::string& what) {
        const Image& chip = programmer->rom.view();
        for (int32_t a = 0; a <= end; ++a)
            if (ws().file_buf[size_t(a)] != chip[size_t(a)]) {
                ADD_FAILURE() << what << ": the image differs from the chip first at " << std::hex << a << " ("
                              << int(ws().file_buf[size_t(a)]) << ", the chip " << int(chip[size_t(a)]) << ")";
                return;
            }
    }

    // "配置芯片" and "确定" with nothing changed: the dialog shows the ROM read.
    void expect_dialog_keeps_rom(int32_t end, const std::string& what) {
        auto run = on_option_dialog([](optdlg::OptionDialog* dialog) { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        boxes.clear();
        ASSERT_TRUE(run->seen) << what;
        // A dialog whose checks refuse the options as read shows them all the same.
        if (run->kept_open.empty()) {
            EXPECT_EQ(ws().rom_addr_end, end) << what << ": 配置芯片 shows another ROM";
        }
    }
};

TEST_P(ReadRomSwitch, AReadTakesTheRomTheChipsOptionsGive) {
    const std::string name(model_name(GetParam()));
    for (const int32_t written : all_ends)
        for (const int32_t chosen : all_ends) {
            if (chosen == written) continue;
            const std::string what = name + ": a program of ROM end " + std::to_string(written) +
                                     " written, ROM end " + std::to_string(chosen) + " chosen, 读取";
            SCOPED_TRACE(what);
            ASSERT_NO_FATAL_FAILURE(choose_rom(written));
            ASSERT_NO_FATAL_FAILURE(open_program(written));
            ASSERT_NO_FATAL_FAILURE(expect_written(written, what + " (the download before)"));
            ASSERT_NO_FATAL_FAILURE(choose_rom(chosen));

            ASSERT_NO_FATAL_FAILURE(read_chip(what));
            EXPECT_EQ(ws().rom_addr_start, 0) << what;
            EXPECT_EQ(ws().rom_addr_end, written) << what << ": the ROM end is not the chip's";
            expect_image_is_chip(written, what);
            EXPECT_EQ(ws().file_buf[size_t(written)], written % 2 ? 0x34 : 0x12) << what << ": the program's last byte";
            const std::string crc = rom_value_on_panel("CRC Value="), read_crc = rom_value_on_panel("read CRC Value=");
            if (!read_crc.empty()) {
                EXPECT_EQ(crc, read_crc) << what << ": the panel shows\n" << frm->Memo1->toPlainText().toStdString();
            }
            const Image first = ws().file_buf;
            ASSERT_NO_FATAL_FAILURE(expect_dialog_keeps_rom(written, what));

            // Written to a blank chip and read again: the same program.
            const std::vector<std::string> got = download(frm->btnMakeMC);
            ASSERT_FALSE(got.empty()) << what << ", 下载程序";
            ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ", 下载程序: " << got.back();
            ASSERT_NO_FATAL_FAILURE(read_chip(what + ", again after 下载程序 to a blank chip"));
            EXPECT_EQ(ws().rom_addr_end, written) << what << ", read again";
            for (int32_t a = 0; a <= written; ++a)
                if (ws().file_buf[size_t(a)] != first[size_t(a)]) {
                    ADD_FAILURE() << what << ", read again: differs first at " << std::hex << a;
                    break;
                }
        }
}

// A chip holding a short program, read right after a longer program went to
// another chip with the longer ROM chosen: the image is the chip's program,
// and the program end that the download judges is the ROM the chip's options
// give, not the earlier program's. "下载程序" of the read's own image is done, and
// the chip it wrote reads back the same program.
TEST_P(ReadRomSwitch, AReadsOwnImageDownloadsWhateverProgramCameBefore) {
    const std::string name(model_name(GetParam()));
    for (const int32_t earlier : all_ends)
        for (const int32_t held : all_ends) {
            if (held >= earlier) continue;
            const std::string what = name + ": a program of ROM end " + std::to_string(earlier) +
                                     " downloaded, then 读取 of a chip holding one of ROM end " + std::to_string(held);
            SCOPED_TRACE(what);
            // The chip that will be read: the short program with its own options.
            ASSERT_NO_FATAL_FAILURE(choose_rom(held));
            ASSERT_NO_FATAL_FAILURE(open_program(held));
            ASSERT_NO_FATAL_FAILURE(expect_written(held, what + " (the chip to read)"));
            const sim::Programmer::Memories chip_to_read{programmer->rom, programmer->eeprom, programmer->boot};
            // The longer program, opened and downloaded; then the shorter ROM chosen
            // and the chip holding the short program put in.
            ASSERT_NO_FATAL_FAILURE(choose_rom(earlier));
            ASSERT_NO_FATAL_FAILURE(open_program(earlier));
            ASSERT_NO_FATAL_FAILURE(expect_written(earlier, what + " (the download before)"));
            ASSERT_NO_FATAL_FAILURE(choose_rom(held));
            programmer->rom = chip_to_read.rom;
            programmer->eeprom = chip_to_read.eeprom;
            programmer->boot = chip_to_read.boot;

            ASSERT_NO_FATAL_FAILURE(read_chip(what));
            EXPECT_EQ(ws().rom_addr_end, held) << what;
            expect_image_is_chip(held, what);
            const Image first = ws().file_buf;

            const std::vector<std::string> got = download(frm->btnMakeMC);
            ASSERT_FALSE(got.empty()) << what << ", 下载程序";
            EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ", 下载程序: " << got.back();
            EXPECT_FALSE(programmer->frames.empty()) << what << ", 下载程序 sent nothing";
            // Read again: the same program over the whole program space, and the same ROM.
            ASSERT_NO_FATAL_FAILURE(read_chip(what + ", again after 下载程序"));
            EXPECT_EQ(ws().rom_addr_end, held) << what << ", read again";
            for (int64_t a = 0; a <= program_space_last(); ++a)
                if (ws().file_buf[size_t(a)] != first[size_t(a)]) {
                    ADD_FAILURE() << what << ", read again: differs first at " << std::hex << a << " ("
                                  << int(ws().file_buf[size_t(a)]) << ", first " << int(first[size_t(a)]) << ")";
                    break;
                }
        }
}

INSTANTIATE_TEST_SUITE_P(Chips, ReadRomSwitch, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
