// A project saved for a program that reaches the ROM's last byte opens again and
// downloads as the program did before the save, on every model: the .WRT of
// "另存为" opened with "打开", and the .ENWRT of the count-limit window's "生成"
// opened and downloaded there. On a chip whose ROM ends within a 32-byte row
// (QX63P0383, QX1153, QX4538) the project's last program record stops at the
// ROM's end; a project that holds that row whole, blank past the ROM's end (as
// earlier saves wrote it), opens and downloads too; so does, on every chip, a
// project whose last record runs on past the ROM over the chip's own blank.
#include "tests/gui/reopen_fixture.h"

#include "catalogue/catalogue.h"
#include "chip/chip.h"

#include <sstream>

using namespace gui_testing;

namespace {

constexpr const char* kEnd = "S9030000FC";

// An S1 record of the given bytes at address, as a project line.
std::string s1_line(int address, const std::vector<uint8_t>& data) {
    return testing_support::srecord('1', uint32_t(address), data) + "\r\n";
}

// The address of an S1 line, -1 for any other line.
int record_address(const std::string& line) {
    if (line.rfind("S1", 0) != 0 || line.size() < 8) return -1;
    return std::stoi(line.substr(4, 4), nullptr, 16);
}

// The address of the last data byte of an S1 line.
int record_last(const std::string& line) { return record_address(line) + std::stoi(line.substr(2, 2), nullptr, 16) - 4; }

// The lines of a project text, without their line ends.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

struct Outcome {
    std::vector<std::string> boxes;  // the answer box left out where the download was done
    bool written = false;
    bool frames_sent = false;
    std::vector<uint8_t> rom_end;  // the last four bytes of the ROM the programmer holds
    std::vector<uint8_t> rom;      // the whole ROM the programmer holds
};

// The chip's blank, as its fresh image holds it at an even and at an odd address
// of the ROM: 0xFF, 0x00 on a chip that erases to zero, the word 0x3FFF (FF 3F)
// on a chip of 14-bit program words.
struct Blank {
    uint8_t even = 0xFF, odd = 0xFF;
    uint8_t at(int64_t address) const { return address & 1 ? odd : even; }
};

class RomEndProject : public ReopenWindowTest {
protected:
    // Start-up on the model with options its dialog accepts, the flash chosen
    // where its dialog keeps a target, so that a download writes the program
    // where the chip allows it.
    void start_for_download() {
        start_with(GetParam());
        if (HasFatalFailure()) return;
        const CatalogueFacts& c = chip(model).catalogue;
        if (c.dialog.empty() || c.dialog == catalogue::kLockClass || c.dialog_on_selection_only) return;
        const std::vector<Model> with_target = target_models();
        const bool target = std::find(with_target.begin(), with_target.end(), model) != with_target.end();
        auto run = on_option_dialog([target](optdlg::OptionDialog* dialog) {
            settle_clock_and_lvr(dialog);
            if (target) choose(dialog, {true, false, false});
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        boxes.clear();
    }

    // "打开" of a program of the bytes at the ROM's start and again at address.
    void open_program_with(const std::vector<uint8_t>& bytes, int32_t address) {
        const WorkingState& s = ws();
        std::string text = s19_file(s.rom_addr_start, bytes);
        text.erase(text.find("S9"));
        text += s19_file(address, bytes);
        testing_support::write_file(dir + "p.S19", text);
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        ASSERT_EQ(s.file_buf[size_t(address)], bytes.front());
    }

    // "打开" of a program of four bytes at the ROM's start and four at its end.
    void open_program_to_rom_end() { open_program_with({0x12, 0x34, 0x56, 0x78}, ws().rom_addr_end - 3); }

    Outcome download_with(QAbstractButton* start) {
        Outcome o;
        o.boxes = download(start);
        o.written = !boxes.shown.empty() && boxes.shown.back().kind == msg::Kind::Info;
        o.frames_sent = !programmer->frames.empty();
        // The answer box's check values may differ where a project leaves blank
        // program words out that the image held masked: its kind decides.
        if (o.written) o.boxes.pop_back();
        const size_t end = size_t(ws().rom_addr_end);
        if (o.written) o.rom_end.assign(programmer->rom.begin() + long(end) - 3, programmer->rom.begin() + long(end) + 1);
        if (o.written) o.rom.assign(programmer->rom.begin() + ws().rom_addr_start, programmer->rom.begin() + long(end) + 1);
        boxes.clear();
        return o;
    }

    void expect_same(const Outcome& got, const Outcome& want, const char* road) {
        SCOPED_TRACE(road);
        EXPECT_EQ(got.boxes, want.boxes);
        EXPECT_EQ(got.written, want.written);
        EXPECT_EQ(got.frames_sent, want.frames_sent);
        EXPECT_EQ(got.rom_end, want.rom_end) << "the ROM's last bytes the programmer holds";
    }

    // The project text with its program ending in one record of data at address:
    // the ROM's records that reach that address or further are left out.
    std::string with_last_program_record(const std::string& text, int address, const std::vector<uint8_t>& data) const {
        const WorkingState& s = ws();
        std::string out;
        bool placed = false;
        for (const std::string& line : lines_of(text)) {
            const int at = record_address(line);
            if (!placed && (at > s.rom_addr_end || line.rfind(kEnd, 0) == 0)) {
                out += s1_line(address, data);
                placed = true;
            }
            if (at >= s.rom_addr_start && at <= s.rom_addr_end && record_last(line) >= address) continue;
            out += line + "\r\n";
        }
        return out;
    }

    // The project text as an earlier save wrote it: the row that holds the ROM's
    // last byte as one record of the image's 32 bytes, blank past the ROM's end
    // as the open of a program leaves the image.
    std::string with_whole_last_row(const std::string& text) const {
        const int row = ws().rom_addr_end & ~0x1F;
        return with_last_program_record(text, row, {ws().file_buf.begin() + row, ws().file_buf.begin() + row + 32});
    }

    // The blank of the fresh image, which holds it all over the ROM.
    Blank fresh_blank() const {
        const WorkingState& s = ws();
        const size_t pair = size_t(s.rom_addr_end - 1) & ~size_t{1};
        const Blank blank{s.file_buf[pair], s.file_buf[pair + 1]};
        for (int32_t a = s.rom_addr_start; a <= s.rom_addr_end; ++a)
            if (s.file_buf[size_t(a)] != blank.at(a)) {
                ADD_FAILURE() << "the fresh image holds " << int(s.file_buf[size_t(a)]) << " at " << a;
                break;
            }
        return blank;
    }

    // "打开" of a project, the password lock answered where it comes: the boxes.
    std::vector<std::string> open_boxes(const std::string& path) {
        if (model == Model::QX4589) answer_password_lock();
        boxes.clear();
        dialogs.choose(path);
        frm->Open1->trigger();
        EXPECT_EQ(ws().chip_message, model_name(model));
        std::vector<std::string> shown = boxes.texts();
        boxes.clear();
        return shown;
    }
};

TEST_P(RomEndProject, ReopensAndDownloadsAsBeforeTheSave) {
    start_for_download();
    if (HasFatalFailure()) return;
    open_program_to_rom_end();
    if (HasFatalFailure()) return;
    save_project("p");
    if (HasFatalFailure()) return;
    const std::string saved = testing_support::read_file(dir + "p.WRT");
    const Outcome before = download_with(frm->btnMakeMC);

    // The project's records reach no byte past the ROM's end that the image holds blank.
    const WorkingState& s = ws();
    for (const std::string& line : lines_of(saved)) {
        const int at = record_address(line);
        if (at < 0 || at > s.rom_addr_end) continue;
        EXPECT_LE(record_last(line), s.rom_addr_end) << "the record " << line << " reaches past the ROM's end";
    }

    // The .WRT opened.
    open_project_file(dir + "p.WRT");
    if (HasFatalFailure()) return;
    expect_same(download_with(frm->btnMakeMC), before, ".WRT");

    // A project with the ROM's last row whole, blank past the ROM's end.
    testing_support::write_file(dir + "old.WRT", with_whole_last_row(saved));
    open_project_file(dir + "old.WRT");
    if (HasFatalFailure()) return;
    expect_same(download_with(frm->btnMakeMC), before, "the last row whole");

    // "生成" and "打开" in the count-limit window, then its "下载".
    open_limit_window();
    if (HasFatalFailure()) return;
    save_and_open_in_limit_window();
    if (HasFatalFailure()) return;
    expect_same(download_with(limit_button("DownLoad")), before, ".ENWRT");
    close_limit_window();
}

// A project as earlier versions saved it, its last ROM record running on past
// the ROM's end over the chip's blank: 0x00 bytes on a chip that erases to zero,
// 0x3FFF words on a chip of 14-bit words, 0xFF bytes on the others. The blank
// past the ROM is no program: the project opens without a box, with the image
// (its program end with it) of the same project whose record stops at the ROM's
// end, the program reaching its last byte that is not blank, and downloads as
// the program did before the save.
TEST_P(RomEndProject, OldRecordRunningBlankPastTheRom) {
    start_for_download();
    if (HasFatalFailure()) return;
    const WorkingState& s = ws();
    const Blank blank = fresh_blank();
    if (HasFatalFailure()) return;
    // Two words that a chip of 14-bit words keeps, the second pair 14 bytes before
    // the ROM's end; the record runs on as far past it.
    const std::vector<uint8_t> words = {0x12, 0x34, 0x12, 0x34};
    const int32_t first = (s.rom_addr_end - 17) & ~1, last = first + 3;
    open_program_with(words, first);
    if (HasFatalFailure()) return;
    const Outcome before = download_with(frm->btnMakeMC);
    save_project("p");
    if (HasFatalFailure()) return;
    const std::string saved = testing_support::read_file(dir + "p.WRT");

    std::vector<uint8_t> record = words;
    for (int32_t a = last + 1; a <= s.rom_addr_end; ++a) record.push_back(blank.at(a));
    testing_support::write_file(dir + "cut.WRT", with_last_program_record(saved, first, record));
    for (int32_t a = s.rom_addr_end + 1; a <= s.rom_addr_end + 14; ++a) record.push_back(blank.at(a));
    testing_support::write_file(dir + "old.WRT", with_last_program_record(saved, first, record));

    EXPECT_EQ(open_boxes(dir + "cut.WRT"), std::vector<std::string>{}) << "the record stopped at the ROM's end";
    EXPECT_EQ(s.program_reach, last) << "the record stopped at the ROM's end";
    const Image cut = s.file_buf;
    EXPECT_EQ(open_boxes(dir + "old.WRT"), std::vector<std::string>{});
    EXPECT_EQ(s.program_reach, last) << "how far the program reaches";
    for (size_t a = 0; a < cut.size(); ++a)
        if (s.file_buf[a] != cut[a]) {
            ADD_FAILURE() << "the image holds " << int(s.file_buf[a]) << " at " << a << ", with the record stopped at the ROM's end "
                          << int(cut[a]) << " (the program end, or the blank past the ROM)";
            break;
        }
    const Outcome after = download_with(frm->btnMakeMC);
    expect_same(after, before, "the record running blank past the ROM");
    EXPECT_EQ(after.rom, before.rom) << "the ROM the programmer holds";
}

INSTANTIATE_TEST_SUITE_P(Models, RomEndProject, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
