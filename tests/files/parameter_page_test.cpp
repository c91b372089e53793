// A chip's parameter file gives its parameter page and chip page whole, or it is
// not taken as the pages: every shipped file is whole, and a file that leaves out
// a record or a byte of either page is named as not read.
#include "files/parameter_page.h"

#include "core/working_state.h"
#include "tests/support/model_groups.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using testing_support::bin_dir;
using testing_support::read_file;
using testing_support::select_model;
using testing_support::temp_dir;
using testing_support::write_file;

namespace {

// The pages of the model's family: the rows of the parameter page and of the
// chip page.
struct Pages {
    int32_t page_start, page_end, chip_start, chip_end;
};

Pages pages_of(Model m) {
    switch (model_groups::family_by_lists(m)) {
    case Family::F8D00: return {0x8D00, 0x8DB0, 0x8DC0, 0x8FF0};
    case Family::FF000: return {0xF000, 0xF300, 0xF800, 0xF830};
    case Family::F7D00: break;
    }
    return {0x7D00, 0x7DB0, 0x7DC0, 0x7FF0};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

std::string text_of(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

unsigned address_of(const std::string& line) { return unsigned(std::stoul(line.substr(4, 4), nullptr, 16)); }

class ParameterPageTest : public testing_support::StateTest {
protected:
    // The model selected with its program folder at folder, its pages laid out.
    void select(Model m, const std::string& folder) {
        select_model(m);
        ws().file_path = folder;
        ws().file_buf.fill(0xFF);
        set_pages_of_family();
    }
};

TEST_F(ParameterPageTest, EveryShippedFileGivesItsPagesWhole) {
    for (int i = 0; i < kModelCount; ++i) {
        const Model m = static_cast<Model>(i);
        SCOPED_TRACE(std::string(model_name(m)));
        select(m, bin_dir());
        const Pages p = pages_of(m);
        ASSERT_EQ(ws().pin_addr_start, p.page_start);
        ASSERT_EQ(ws().pin_addr_end, p.page_end);
        ASSERT_EQ(ws().chip_addr_start, p.chip_start);
        ASSERT_EQ(ws().chip_addr_end, p.chip_end);
        ws().unread_parameter_file = "an earlier chip's file";
        const ParameterPage page = read_parameter_page();
        EXPECT_TRUE(page.whole) << page.message;
        EXPECT_EQ(page.file, bin_dir() + "info/" + std::string(model_name(m)) + "_20.S19");
        EXPECT_EQ(ws().unread_parameter_file, "");
    }
}

enum class Cut { FirstPageRecord, LastPageRecord, FirstChipRecord, LastChipRecord, LastPageByte, OneRecordAlone,
                 Empty, OnlyEndRecord, NoFile };

struct CutCase {
    const char* name;
    Model model;
    Cut cut;
    const char* missing;  // the first address the cut leaves out, as the message names it; nullptr: no address
};

class CutParameterFile : public ParameterPageTest, public ::testing::WithParamInterface<CutCase> {};

// The file of the model with the cut made; the pages it must give are known from
// the family. The message names the file and the first address the cut left out.
TEST_P(CutParameterFile, IsNotTakenAsThePages) {
    const CutCase c = GetParam();
    const std::string folder = temp_dir();
    std::filesystem::create_directory(folder + "info");
    const std::string name = std::string(model_name(c.model)) + "_20.S19";
    const std::string file = folder + "info/" + name;
    std::vector<std::string> lines = lines_of(read_file(bin_dir() + "info/" + name));
    const Pages p = pages_of(c.model);
    auto at = [&lines](unsigned address) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("S1", 0) == 0 && address_of(lines[i]) == address) return i;
        ADD_FAILURE() << "no record at " << address;
        return size_t{0};
    };
    switch (c.cut) {
    case Cut::FirstPageRecord: lines.erase(lines.begin() + std::ptrdiff_t(at(unsigned(p.page_start)))); break;
    case Cut::LastPageRecord: lines.erase(lines.begin() + std::ptrdiff_t(at(unsigned(p.page_end)))); break;
    case Cut::FirstChipRecord: lines.erase(lines.begin() + std::ptrdiff_t(at(unsigned(p.chip_start)))); break;
    case Cut::LastChipRecord: lines.erase(lines.begin() + std::ptrdiff_t(at(unsigned(p.chip_end)))); break;
    case Cut::LastPageByte: {
        std::string& line = lines[at(unsigned(p.page_end))];
        line = testing_support::s1_without_last_byte(line);
        break;
    }
    case Cut::OneRecordAlone: lines = {lines[at(unsigned(p.page_start))], "S9030000FC"}; break;
    case Cut::Empty: lines.clear(); break;
    case Cut::OnlyEndRecord: lines = {"S9030000FC"}; break;
    case Cut::NoFile: break;
    }
    if (c.cut != Cut::NoFile) write_file(file, text_of(lines));

    select(c.model, folder);
    const ParameterPage page = read_parameter_page();
    EXPECT_FALSE(page.whole);
    EXPECT_EQ(page.file, file);
    EXPECT_NE(page.message.find(file), std::string::npos) << page.message;
    if (c.missing) {
        EXPECT_NE(page.message.find("缺少地址 " + std::string(c.missing) + " "), std::string::npos) << page.message;
    } else {
        EXPECT_EQ(page.message.find("缺少地址"), std::string::npos) << page.message;
    }
    EXPECT_EQ(ws().unread_parameter_file, file);

    // The shipped file read next gives the pages whole and clears the verdict.
    ws().file_path = bin_dir();
    EXPECT_TRUE(read_parameter_page().whole);
    EXPECT_EQ(ws().unread_parameter_file, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutParameterFile,
    // The shipped files hold 16-byte records: a record cut leaves out the row at its
    // address, a last byte cut the row's byte +15, and one record alone the row after it.
    ::testing::Values(CutCase{"FirstPageRecordOfQX63F0698", Model::QX63F0698, Cut::FirstPageRecord, "F000H"},
                      CutCase{"LastPageRecordOfQX65P7365", Model::QX65P7365, Cut::LastPageRecord, "F300H"},
                      CutCase{"FirstChipRecordOfVK62P83", Model::VK62P83, Cut::FirstChipRecord, "7DC0H"},
                      CutCase{"LastChipRecordOfQX66P887", Model::QX66P887, Cut::LastChipRecord, "8FF0H"},
                      CutCase{"LastPageByteOfQX63F0698", Model::QX63F0698, Cut::LastPageByte, "F30FH"},
                      CutCase{"LastPageByteOfVK62P83", Model::VK62P83, Cut::LastPageByte, "7DBFH"},
                      CutCase{"LastPageByteOfQX65P7365", Model::QX65P7365, Cut::LastPageByte, "F30FH"},
                      CutCase{"LastPageByteOfQX66P887", Model::QX66P887, Cut::LastPageByte, "8DBFH"},
                      CutCase{"OneRecordOfQX63F0698", Model::QX63F0698, Cut::OneRecordAlone, "F010H"},
                      CutCase{"OneRecordOfVK62P83", Model::VK62P83, Cut::OneRecordAlone, "7D10H"},
                      CutCase{"OneRecordOfQX65P7365", Model::QX65P7365, Cut::OneRecordAlone, "F010H"},
                      CutCase{"EmptyOfQXA305", Model::QXA305, Cut::Empty, nullptr},
                      CutCase{"OnlyEndRecordOfQX1151", Model::QX1151, Cut::OnlyEndRecord, nullptr},
                      CutCase{"NoFileOfQX28F0559", Model::QX28F0559, Cut::NoFile, nullptr}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

} // namespace
