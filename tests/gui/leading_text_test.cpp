// What an S-record text may hold before its first record: a byte-order mark,
// blank lines and blanks are passed over, on every road that reads one (a program
// opened, a project opened, the chip's parameter file at start-up); the program,
// its end and what the download writes are those of the records. Any other text
// refuses the file, naming it and the line, before anything changes.
#include "tests/gui/download_targets_fixture.h"

#include <QPlainTextEdit>
#include <cstdio>

using namespace gui_testing;

namespace {

enum class Road { ProgramOpen, ProjectOpen, ParameterFile };

// Text before the first record. A project keeps its two header lines first: its
// byte-order mark goes before them, everything else after them.
struct Lead {
    const char* name;
    bool bom;
    std::string text;
    int refused_at;  // the file's line that is named, 0 when the file is taken
};

const Lead kLeads[] = {
    {"BlankLineCrLf", false, "\r\n", 0},
    {"BlankLineLf", false, "\n", 0},
    {"ByteOrderMark", true, "", 0},
    {"ByteOrderMarkAndBlankLine", true, "\r\n", 0},
    {"Space", false, " ", 0},
    {"Tab", false, "\t", 0},
    {"LineOfBlanks", false, " \t \r\n\r\n", 0},
    {"LineOfText", false, "\r\nProgram for the demo board\r\n", 2},
};

enum class EndAt { Page80, SpecialArea };

struct ChipCase {
    Model model;
    bool byte_address;  // the 8051-type flash chips keep the end as a byte address
    EndAt end_at;
    bool target_byte;   // a project names the memories to write in its special area
};

// A chip of each family: the 7D00 and 8D00 ones keeping the end in the parameter
// page or the special area, and F000 chips, among them an 8051-type one whose
// program blanks to 0x00.
const ChipCase kChips[] = {
    {Model::QX63P0688, false, EndAt::Page80, false},
    {Model::QX66P887, false, EndAt::SpecialArea, false},
    {Model::QX63F0698, false, EndAt::SpecialArea, true},
    {Model::QX28F0559, true, EndAt::SpecialArea, false},
    {Model::QX1151, false, EndAt::SpecialArea, true},
};

struct LeadCase {
    Road road;
    ChipCase chip;
    Lead lead;
};

void PrintTo(const LeadCase& c, std::ostream* os) { *os << model_name(c.chip.model) << " " << c.lead.name; }

std::vector<LeadCase> lead_cases() {
    std::vector<LeadCase> out;
    for (Road road : {Road::ProgramOpen, Road::ProjectOpen, Road::ParameterFile})
        for (const ChipCase& chip : kChips)
            for (const Lead& lead : kLeads) out.push_back({road, chip, lead});
    return out;
}

// The program: one record of 32 bytes at the ROM's start.
std::vector<uint8_t> program_bytes() {
    std::vector<uint8_t> out;
    for (int i = 0; i < 32; ++i) out.push_back(uint8_t(0x11 + i));
    return out;
}

std::string with_lead(const Lead& lead, const std::string& records) {
    return (lead.bom ? "\xEF\xBB\xBF" : "") + lead.text + records;
}

class LeadingText : public gui_testing::TargetsWindowTest, public ::testing::WithParamInterface<LeadCase> {
protected:
    std::string program_records() const { return s19_file(ws().rom_addr_start, program_bytes()); }

    std::string project_text(const Lead& lead) const {
        const std::string name(model_name(GetParam().chip.model));
        char length[4];
        std::snprintf(length, sizeof length, "%02X", unsigned(name.size()));
        std::string records = program_records();
        // The flash alone (bit 0 of the program-target byte; bit 1 would ask for an
        // EEPROM file), the program end left to the program record.
        if (GetParam().chip.target_byte) records = with_project_byte(records, int(kTargetByte), 0xFD);
        return (lead.bom ? "\xEF\xBB\xBF" : "") + std::string(length) + name + "\r\n20\r\n" + lead.text + records;
    }

    int program_end() const {
        const auto& s = ws();
        const size_t at = GetParam().chip.end_at == EndAt::Page80 ? size_t(s.pin_addr_start + 0x80) : size_t(s.spec_cfg_start);
        return s.file_buf[at] | s.file_buf[at + 1] << 8;
    }

    // The program in the image, its end, and the download: answered, with the
    // program in the chip.
    void expect_program_taken() {
        const auto& s = ws();
        const std::vector<uint8_t> bytes = program_bytes();
        for (size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(s.file_buf[size_t(s.rom_addr_start) + i], bytes[i]) << "image byte " << i;
        // The last byte of the record is at ROM start + 31: the end is that byte,
        // or the word it belongs to.
        const int last = s.rom_addr_start + 31;
        EXPECT_EQ(program_end(), GetParam().chip.byte_address ? last : last >> 1);
        download_to_answer();
        if (HasFatalFailure()) return;
        for (size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(programmer->rom[size_t(s.rom_addr_start) + i], bytes[i]) << "written byte " << i;
    }

    // The box of a refused file: it names the file and the line.
    void expect_named_refusal(const std::string& file, int line) {
        ASSERT_FALSE(boxes.shown.empty());
        const std::string text = boxes.texts().back();
        EXPECT_NE(text.find(file), std::string::npos) << text;
        EXPECT_NE(text.find("第 " + std::to_string(line) + " 行"), std::string::npos) << text;
    }

    // The window's program as it stands: the image, the program's name and the panel.
    struct Shown {
        Image image;
        std::string program;
        QString panel;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const { return {ws().file_buf, ws().ProgFileName, frm->Memo1->toPlainText()}; }
};

TEST_P(LeadingText, IsPassedOverOrRefusedNamingTheLine) {
    const LeadCase& c = GetParam();
    const Lead& lead = c.lead;
    if (c.road == Road::ParameterFile) {
        const std::string folder = make_program_dir();
        const std::string file = folder + "info/" + std::string(model_name(c.chip.model)) + "_20.S19";
        testing_support::write_file(file, with_lead(lead, testing_support::read_file(file)));
        testing_support::write_file(folder + "Udate_CM.ini",
                                    "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(c.chip.model)) + "\r\n");
        model = c.chip.model;
        start(folder);
        ASSERT_EQ(ws().chip_message, model_name(c.chip.model));
        if (lead.refused_at) {
            expect_named_refusal(file, lead.refused_at);
            EXPECT_EQ(ws().unread_parameter_file, file);
            return;
        }
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_EQ(ws().unread_parameter_file, "");
        testing_support::write_file(dir + "p.S19", program_records());
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        expect_program_taken();
        return;
    }

    start_with(c.chip.model);
    if (HasFatalFailure()) return;
    const Shown before = shown();
    const std::string file = dir + (c.road == Road::ProgramOpen ? "p.S19" : "p.WRT");
    const std::string text = c.road == Road::ProgramOpen ? with_lead(lead, program_records()) : project_text(lead);
    testing_support::write_file(file, text);
    dialogs.choose(file);
    frm->Open1->trigger();
    if (lead.refused_at) {
        // A project's header lines come first.
        expect_named_refusal(file, lead.refused_at + (c.road == Road::ProjectOpen ? 2 : 0));
        if (HasFatalFailure()) return;
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
        EXPECT_TRUE(shown() == before) << "the image, the program's name or the panel changed";
        return;
    }
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    EXPECT_EQ(ws().ProgFileName, file);
    expect_program_taken();
}

std::string case_name(const ::testing::TestParamInfo<LeadCase>& info) {
    const char* road = info.param.road == Road::ProgramOpen   ? "Program"
                       : info.param.road == Road::ProjectOpen ? "Project"
                                                              : "ParameterFile";
    return road + ("_" + std::string(model_name(info.param.chip.model))) + "_" + info.param.lead.name;
}

INSTANTIATE_TEST_SUITE_P(Roads, LeadingText, ::testing::ValuesIn(lead_cases()), case_name);

} // namespace
