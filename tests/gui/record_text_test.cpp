// Every line of a record text is a whole record, and the end record is the last
// one, on every road that reads one: a program opened (S-record or Intel HEX), a
// project opened from the main window or the count-limit window, the chip's
// parameter file at start-up. A file that keeps the rules gives the bytes of its
// records, and the download writes them; any other is refused naming the file
// and the line, with the image, the program's name, the panel, the chip and the
// targets as they were.
#include "tests/gui/download_targets_fixture.h"

#include "files/enwrt.h"

#include <QPlainTextEdit>
#include <cstdio>

using namespace gui_testing;

namespace {

enum class Road { S19, Hex, Project, CountLimit, ParameterFile };

const char* road_name(Road r) {
    switch (r) {
    case Road::S19: return "S19";
    case Road::Hex: return "Hex";
    case Road::Project: return "Project";
    case Road::CountLimit: return "CountLimit";
    case Road::ParameterFile: return "ParameterFile";
    }
    return "";
}

// A file's records as lines: its data records, and the end record of its format.
struct Records {
    std::vector<std::string> data;
    std::string end;
};

// A text made of records: its lines, the line end between them, what follows the
// last line end, and the index in lines of the line a refusal names (-1 when the
// file is taken).
struct Text {
    std::vector<std::string> lines;
    std::string eol = "\r\n";
    std::string tail;
    int refused = -1;
};

struct Variant {
    const char* name;
    bool hex;  // the case has an Intel HEX form
    Text (*make)(const Records&);
};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<std::string> rest(const Records& r) { return {r.data.begin() + 1, r.data.end()}; }

const Variant kVariants[] = {
    {"AsWritten", true, [](const Records& r) { return Text{join({r.data, {r.end}}), "\r\n", "", -1}; }},
    {"LineOfSNoRecord", false,
     [](const Records& r) { return Text{join({{r.data[0], "Shello, this is no record"}, rest(r), {r.end}}), "\r\n", "", 1}; }},
    {"BrokenHeader", false,
     [](const Records& r) { return Text{join({{"S0ZZ not a header"}, r.data, {r.end}}), "\r\n", "", 0}; }},
    {"S4Record", false, [](const Records& r) { return Text{join({{r.data[0], "S4030000FC"}, rest(r), {r.end}}), "\r\n", "", 1}; }},
    {"BrokenEndAtTheEnd", false,
     [](const Records& r) { return Text{join({r.data, {"S9ZZ"}}), "\r\n", "", int(r.data.size())}; }},
    {"BrokenEndInTheMiddle", false,
     [](const Records& r) { return Text{join({{r.data[0], "S9ZZ"}, rest(r), {r.end}}), "\r\n", "", 1}; }},
    {"EndInTheMiddle", true, [](const Records& r) { return Text{join({{r.data[0], r.end}, rest(r), {r.end}}), "\r\n", "", 2}; }},
    {"TextAfterTheEnd", true,
     [](const Records& r) {
         return Text{join({r.data, {r.end, "checked by the release script"}}), "\r\n", "", int(r.data.size()) + 1};
     }},
    {"BlankLinesAndEndOfFileMarkAfterTheEnd", true,
     [](const Records& r) { return Text{join({r.data, {r.end}}), "\r\n", "\r\n\r\n\x1A", -1}; }},
    // A DOS end-of-file mark ends the text only where nothing but blanks, line ends
    // and more marks follow the first one: a record between two marks on the last
    // line, a record behind the end record and a mark, and text after a mark in
    // the middle of the last line are refused, naming that line.
    {"RecordBetweenEndOfFileMarks", true,
     [](const Records& r) {
         const std::vector<std::string> before_last(r.data.begin(), r.data.end() - 1);
         return Text{before_last, "\r\n", r.data.back() + "\x1A" + r.data.front() + "\x1A", int(before_last.size())};
     }},
    {"RecordAfterTheEndBehindAMark", true,
     [](const Records& r) { return Text{r.data, "\r\n", r.end + "\x1A" + r.data.front() + "\x1A", int(r.data.size())}; }},
    {"TextAfterAMarkInTheLastLine", true,
     [](const Records& r) { return Text{r.data, "\r\n", r.end + "\x1A" + std::string("AB"), int(r.data.size())}; }},
    {"LinesEndingInCarriageReturnAlone", true, [](const Records& r) { return Text{join({r.data, {r.end}}), "\r", "", -1}; }},
    {"RecordCountAgrees", false, [](const Records& r) {
         const std::string count = testing_support::srecord('5', uint32_t(r.data.size()));
         return Text{join({r.data, {count, r.end}}), "\r\n", "", -1};
     }},
    {"RecordCountDisagrees", false, [](const Records& r) {
         const std::string count = testing_support::srecord('5', uint32_t(r.data.size() + 1));
         return Text{join({r.data, {count, r.end}}), "\r\n", "", int(r.data.size())};
     }},
};

std::string text_of(const Text& t, const std::vector<std::string>& header = {}) {
    std::string out;
    for (const std::string& h : header) out += h + t.eol;
    for (const std::string& l : t.lines) out += l + t.eol;
    return out + t.tail;
}

std::string hex2(unsigned v) {
    char t[4];
    std::snprintf(t, sizeof t, "%02X", v & 0xFF);
    return t;
}

// An S1 record or an Intel HEX data record of data at address.
std::string s1(int address, const std::vector<uint8_t>& data) {
    return testing_support::srecord('1', static_cast<uint32_t>(address), data);
}
std::string ihex(int address, const std::vector<uint8_t>& data) {
    return testing_support::ihex_record(static_cast<uint16_t>(address), data);
}

// The program: two records of 16 bytes from the ROM's start.
std::vector<uint8_t> program_row(int row) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 16; ++i) out.push_back(uint8_t(0x21 + 16 * row + i));
    return out;
}

struct Case {
    Road road;
    Model model;
    Variant variant;
};

void PrintTo(const Case& c, std::ostream* os) { *os << road_name(c.road) << " " << model_name(c.model) << " " << c.variant.name; }

// A chip of the 7D00 family keeping its end in the parameter page, and two
// F000 flash chips, one of them an 8051-type one whose program blanks to 0x00.
const Model kChips[] = {Model::QX63P0688, Model::QX63F0698, Model::QX28F0559};

bool takes_hex(Model m) { return m != Model::QX63P0688; }
// The F000 chips' projects carry the special area, whose program-target byte names
// the memories to write.
bool names_targets_in_project(Model m) { return m != Model::QX63P0688; }

std::vector<Case> cases() {
    std::vector<Case> out;
    for (Road road : {Road::S19, Road::Hex, Road::Project, Road::CountLimit, Road::ParameterFile})
        for (Model m : kChips)
            for (const Variant& v : kVariants) {
                if (road == Road::Hex && (!v.hex || !takes_hex(m))) continue;
                out.push_back({road, m, v});
            }
    return out;
}

class RecordText : public TargetsWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        TargetsWindowTest::TearDown();
        TFrmencrypt::chooseOpenFile = open_file_;
    }

    Records program_records(Road road) const {
        const int rom = ws().rom_addr_start;
        if (road == Road::Hex) return {{ihex(rom, program_row(0)), ihex(rom + 16, program_row(1))}, ":00000001FF"};
        Records r{{s1(rom, program_row(0)), s1(rom + 16, program_row(1))}, "S9030000FC"};
        // A project of a chip that carries its special area names the flash
        // alone there (program-target byte 0xFD), its program end unset.
        if ((road == Road::Project || road == Road::CountLimit) && names_targets_in_project(GetParam().model)) {
            std::vector<uint8_t> area(32, 0xFF);
            area[kTargetByte - 0xF900] = 0xFD;
            r.data.push_back(s1(0xF900, area));
        }
        return r;
    }

    std::vector<std::string> project_header() const {
        const std::string name(model_name(GetParam().model));
        return {hex2(unsigned(name.size())) + name, "20"};
    }

    // The window's state that a refused file leaves as it was.
    struct Shown {
        Image image;
        std::string program;
        std::string chip;
        DownloadTargets targets;
        QString panel;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const {
        return {ws().file_buf, ws().ProgFileName, ws().chip_message, ws().targets, frm->Memo1->toPlainText()};
    }

    void expect_named_refusal(const std::string& file, int line) {
        ASSERT_FALSE(boxes.shown.empty());
        const std::string text = boxes.texts().back();
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error) << text;
        EXPECT_NE(text.find(file), std::string::npos) << text;
        EXPECT_NE(text.find("第 " + std::to_string(line) + " 行"), std::string::npos) << text;
    }

    void expect_program_in_image() {
        const auto& s = ws();
        for (int row = 0; row < 2; ++row)
            for (size_t i = 0; i < 16; ++i)
                ASSERT_EQ(s.file_buf[size_t(s.rom_addr_start + 16 * row) + i], program_row(row)[i]) << "image byte " << 16 * row + i;
    }
    void expect_program_written() {
        const auto& s = ws();
        for (int row = 0; row < 2; ++row)
            for (size_t i = 0; i < 16; ++i)
                ASSERT_EQ(programmer->rom[size_t(s.rom_addr_start + 16 * row) + i], program_row(row)[i])
                    << "written byte " << 16 * row + i;
    }

    void parameter_file_road() {
        const Case& c = GetParam();
        const std::string folder = make_program_dir();
        const std::string file = folder + "info/" + std::string(model_name(c.model)) + "_20.S19";
        // The shipped file's records, its end record last.
        Records r{{}, "S9030000FC"};
        const std::string shipped = testing_support::read_file(file);
        for (size_t at = 0; at < shipped.size();) {
            size_t end = shipped.find_first_of("\r\n", at);
            if (end == std::string::npos) end = shipped.size();
            const std::string line = shipped.substr(at, end - at);
            at = end + 1;
            if (line.empty()) continue;
            if (line.rfind("S9", 0) == 0) r.end = line;
            else r.data.push_back(line);
        }
        ASSERT_GE(r.data.size(), 2u);
        const Text t = c.variant.make(r);
        testing_support::write_file(file, text_of(t));
        const std::string settings = "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(c.model)) + "\r\n";
        testing_support::write_file(folder + "Udate_CM.ini", settings);
        model = c.model;
        start(folder);
        ASSERT_EQ(ws().chip_message, model_name(c.model));
        if (t.refused >= 0) {
            expect_named_refusal(file, t.refused + 1);
            EXPECT_EQ(ws().unread_parameter_file, file);
            return;
        }
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_EQ(ws().unread_parameter_file, "");
        // The pages are those of the shipped file: started again on each, after
        // the same start before, the program holds the same pages.
        auto restart_on = [&](const std::string& text) {
            testing_support::write_file(file, text);
            testing_support::write_file(folder + "Udate_CM.ini", settings);
            restart();
        };
        restart_on(shipped);
        ASSERT_EQ(ws().unread_parameter_file, "");
        const Image from_shipped = ws().file_buf;
        restart_on(text_of(t));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        ASSERT_EQ(ws().unread_parameter_file, "");
        // (the working state is made anew by each start: no reference is kept across one)
        const auto& s = ws();
        for (int32_t a = s.pin_addr_start; a <= s.chip_addr_end + 15; ++a)
            ASSERT_EQ(s.file_buf[size_t(a)], from_shipped[size_t(a)]) << "parameter page byte " << std::hex << a;
        testing_support::write_file(dir + "p.S19", s19_file(s.rom_addr_start, program_row(0)));
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        download_to_answer();
    }

    decltype(TFrmencrypt::chooseOpenFile) open_file_ = TFrmencrypt::chooseOpenFile;
};

TEST_P(RecordText, IsTakenWholeOrRefusedNamingTheLine) {
    const Case& c = GetParam();
    if (c.road == Road::ParameterFile) {
        parameter_file_road();
        return;
    }
    start_with(c.model);
    if (HasFatalFailure()) return;
    const bool project = c.road == Road::Project || c.road == Road::CountLimit;
    const Text t = c.variant.make(program_records(c.road));
    const int header = project ? 2 : 0;
    const std::string text = text_of(t, project ? project_header() : std::vector<std::string>{});
    const char* names[] = {"p.S19", "p.HEX", "p.WRT", "p.ENWRT"};
    const std::string file = dir + names[int(c.road)];
    testing_support::write_file(file, c.road == Road::CountLimit ? enwrt_encode(text, enwrt_key()) : text);
    Shown before = shown();
    if (c.road == Road::CountLimit) {
        // The flash chosen as the target where the chip's dialog keeps one, as a
        // user of the count-limit window does first.
        const std::vector<Model> with_target = target_models();
        if (std::find(with_target.begin(), with_target.end(), c.model) != with_target.end()) {
            store_through_dialog({true, false, false});
            if (HasFatalFailure()) return;
            before = shown();
        }
        frm->Num_Limit->trigger();
        ASSERT_NE(Frmencrypt, nullptr);
        TFrmencrypt::chooseOpenFile = [file](QWidget*, const QString&) { return QString::fromStdString(file); };
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Open_EmFile"), Qt::LeftButton);
    } else {
        dialogs.choose(file);
        frm->Open1->trigger();
    }
    if (t.refused >= 0) {
        expect_named_refusal(file, header + t.refused + 1);
        EXPECT_TRUE(shown() == before) << "the image, the program's name, the chip, the targets or the panel changed";
        return;
    }
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    expect_program_in_image();
    if (HasFatalFailure()) return;
    if (c.road == Road::CountLimit) {
        match_firmware();
        programmer->clear_memory();
        boxes.clear();
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("DownLoad"), Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
    } else {
        EXPECT_EQ(ws().ProgFileName, file);
        download_to_answer();
        if (HasFatalFailure()) return;
    }
    expect_program_written();
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return std::string(road_name(info.param.road)) + "_" + std::string(model_name(info.param.model)) + "_" +
           info.param.variant.name;
}

INSTANTIATE_TEST_SUITE_P(Roads, RecordText, ::testing::ValuesIn(cases()), case_name);

} // namespace
