// A project saved for a program that reaches the ROM's last byte opens again and
// downloads as the program did before the save, on every model: the .WRT of
// "另存为" opened with "打开", and the .ENWRT of the count-limit window's "生成"
// opened and downloaded there. On a chip whose ROM ends within a 32-byte row
// (QX63P0383, QX1153, QX4538) the project's last program record stops at the
// ROM's end; a project that holds that row whole, blank past the ROM's end (as
// earlier saves wrote it), opens and downloads too.
#include "tests/gui/reopen_fixture.h"

#include "catalogue/catalogue.h"
#include "chip/chip.h"

#include <iomanip>
#include <sstream>

using namespace gui_testing;

namespace {

constexpr const char* kEnd = "S9030000FC";

// An S1 record of the given bytes at address, as a project line.
std::string s1_record(int address, const std::vector<uint8_t>& data) {
    std::ostringstream out;
    out << std::uppercase << std::hex << std::setfill('0');
    unsigned sum = unsigned(data.size() + 3) + unsigned((address >> 8) & 0xFF) + unsigned(address & 0xFF);
    out << "S1" << std::setw(2) << data.size() + 3 << std::setw(4) << address;
    for (uint8_t b : data) {
        out << std::setw(2) << unsigned(b);
        sum += b;
    }
    out << std::setw(2) << (0xFF - (sum & 0xFF)) << "\r\n";
    return out.str();
}

// The address of an S1 line, -1 for any other line.
int record_address(const std::string& line) {
    if (line.rfind("S1", 0) != 0 || line.size() < 8) return -1;
    return std::stoi(line.substr(4, 4), nullptr, 16);
}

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

    // "打开" of a program of four bytes at the ROM's start and four at its end.
    void open_program_to_rom_end() {
        const WorkingState& s = ws();
        const std::vector<uint8_t> bytes = {0x12, 0x34, 0x56, 0x78};
        std::string text = s19_file(s.rom_addr_start, bytes);
        text.erase(text.find("S9"));
        text += s19_file(s.rom_addr_end - 3, bytes);
        testing_support::write_file(dir + "p.S19", text);
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        ASSERT_EQ(s.file_buf[size_t(s.rom_addr_end) - 3], 0x12);
    }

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

    // The project text as an earlier save wrote it: the row that holds the ROM's
    // last byte as one record of the image's 32 bytes, blank past the ROM's end
    // as the open of a program leaves the image.
    std::string with_whole_last_row(const std::string& text) const {
        const WorkingState& s = ws();
        const int row = s.rom_addr_end & ~0x1F;
        const std::vector<uint8_t> data(s.file_buf.begin() + row, s.file_buf.begin() + row + 32);
        std::string out;
        bool placed = false;
        for (const std::string& line : lines_of(text)) {
            const int at = record_address(line);
            if (!placed && (at > row || line.rfind(kEnd, 0) == 0)) {
                out += s1_record(row, data);
                placed = true;
            }
            if (at == row) {
                out += s1_record(row, data);
                placed = true;
                continue;
            }
            out += line + "\r\n";
        }
        return out;
    }

    // "工具" → "烧录器次数限制" with its file dialogs answering dir + "job".
    void open_count_limit_window() {
        frm->Num_Limit->trigger();
        ASSERT_NE(Frmencrypt, nullptr);
        TFrmencrypt::chooseSaveFile = [this](QWidget*, const QString&) { return QString::fromStdString(dir + "job"); };
        TFrmencrypt::chooseOpenFile = [this](QWidget*, const QString&) {
            return QString::fromStdString(dir + "job.ENWRT");
        };
    }
    QPushButton* window_button(const char* name) {
        EXPECT_NE(Frmencrypt, nullptr);
        return Frmencrypt ? Frmencrypt->findChild<QPushButton*>(name) : nullptr;
    }

    void TearDown() override {
        ReopenWindowTest::TearDown();
        TFrmencrypt::chooseSaveFile = save_file_;
        TFrmencrypt::chooseOpenFile = open_file_;
    }

private:
    decltype(TFrmencrypt::chooseSaveFile) save_file_ = TFrmencrypt::chooseSaveFile;
    decltype(TFrmencrypt::chooseOpenFile) open_file_ = TFrmencrypt::chooseOpenFile;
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
        const int last = at + std::stoi(line.substr(2, 2), nullptr, 16) - 4;
        EXPECT_LE(last, s.rom_addr_end) << "the record " << line << " reaches past the ROM's end";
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
    open_count_limit_window();
    if (HasFatalFailure()) return;
    boxes.clear();
    QTest::mouseClick(window_button("Save_EmFile"), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(dir + "job.ENWRT"));
    QTest::mouseClick(window_button("Open_EmFile"), Qt::LeftButton);
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    ASSERT_EQ(ws().chip_message, model_name(model));
    expect_same(download_with(window_button("DownLoad")), before, ".ENWRT");
    QTest::mouseClick(window_button("btnClose"), Qt::LeftButton);
    ASSERT_TRUE(frm->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Models, RomEndProject, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
