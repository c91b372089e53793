/*
 * Tests the SN8 import. Each test builds an SN8 image in memory with sn8_file and imports it
 * through the Sn8 fixture, which selects the model and then calls load_sn8 into a separate work
 * folder. The tests then check the option bytes in ws().OptArr, the flag_1T refusal, the message
 * boxes shown, and the prog.lst and prog.wrt files written. Option conversion is covered twice:
 * Sn8Options uses whole option words, and Sn8Fields sets one field at a time over quiet words and
 * expands the field_cases table per model. The remaining tests check the listing and project text,
 * short files, unsupported models and a malformed listing.
 */
#include "files/sn8_import.h"
#include "tests/filecmds/fixture.h"
#include "tests/filecmds/texts.h"

#include <filesystem>
#include <sstream>

using namespace filecmd_test;
using testing_support::select_model;

namespace {

// An .SN8 file: header, code word k = code(k), option words W and W2 at the
// model's offsets (words 1023/1021, or 2047/2045 for QX3033).
std::string sn8_file(bool big, uint16_t w, uint16_t w2, uint16_t (*code)(int) = nullptr) {
    // Every byte starts at zero, so any word not put below, such as words words-4 and words-2,
    // reads as 0x0000.
    std::string f(kSn8Size, '\0');
    // The 256 header bytes get a fixed non-zero pattern, 0xA0 + (i mod 16).
    for (int i = 0; i < 256; ++i) f[i] = static_cast<char>(0xA0 + (i & 0x0F));
    const int words = big ? 2048 : 1024;
    // Words are stored low byte first from offset 256: word k = 0x1234 gives byte 256+2k = 0x34
    // and 257+2k = 0x12.
    auto put = [&](int k, uint16_t v) {
        f[256 + 2 * k] = static_cast<char>(v & 0xFF);
        f[257 + 2 * k] = static_cast<char>(v >> 8);
    };
    // By default code word k is 0x1000 + k, so the listing shows word 0 as 1000 and word 2043
    // (0x7FB) as 17FB.
    for (int k = 0; k < words - 4; ++k) put(k, code ? code(k) : static_cast<uint16_t>(0x1000 + k));
    put(words - 1, w);
    put(words - 3, w2);
    return f;
}

// Splits on '\n' only, so a CR before it stays at the end of each line; this is why the listing
// expectations end in "\r".
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// Keeps the SN8 source (dir) and the import's outputs (work) in two separate temporary folders, so
// output checks never see the source file.
class Sn8 : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        dir = testing_support::temp_dir();
        work = testing_support::temp_dir();
    }
    // The model is selected before load_sn8 because the conversion depends on it. The source path
    // is always prog.SN8, so a second import in one test overwrites the first.
    FileResult import(Model m, const std::string& content) {
        select_model(m);
        write_file(dir + "prog.SN8", content);
        return load_sn8(dir + "prog.SN8", work);
    }
    std::string dir, work;
};

// An empty expected leaves OptArr unchecked. refused expects flag_1T and the error box, and warned
// expects one of the incompatibility warnings.
struct OptionCase {
    Model model;
    uint16_t w, w2;
    std::vector<uint8_t> expected;  // OptArr bytes 0..n-1
    bool refused, warned;
};

class Sn8Options : public Sn8, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Sn8Options, ConvertsTheOptionWords) {
    const auto& c = GetParam();
    // Only QX3033 uses the 2048-word layout, with its option words at 2047 and 2045.
    const bool big = c.model == Model::QX3033;
    ASSERT_TRUE(import(c.model, sn8_file(big, c.w, c.w2)));
    EXPECT_EQ(ws().flag_1T, c.refused);
    if (!c.expected.empty()) {
        EXPECT_EQ(std::vector<uint8_t>(ws().OptArr.begin(), ws().OptArr.begin() + c.expected.size()), c.expected);
    }
    // A refusal must show both as flag_1T and as an error box; one without the other fails the
    // case.
    EXPECT_EQ(boxes.saw(msg::Kind::Error, "文件导入失败，该配置下禁止选择1T！"), c.refused);
    // Either family's warning counts, so a case only says whether a warning appeared, not which
    // one.
    const bool warned = boxes.saw("当前SN8文件中的配置不兼容QX62P0525，请在烧录软件中打开WRT并重新选择时钟、分频、LVR，谢谢！") ||
                        boxes.saw("当前SN8文件中的配置不兼容QX62P0595/QX1120，请在烧录软件中打开WRT并重新选择时钟、分频、LVR，谢谢！");
    EXPECT_EQ(warned, c.warned);
    // A refused import writes the listing and no project.
    EXPECT_TRUE(exists(work + "prog.lst"));
    EXPECT_EQ(exists(work + "prog.wrt"), !c.refused);
}

// W fields: bits 8-11 = 0xF, bit 12 = 1 and bit 1 = 1 leave their bytes alone.
constexpr uint16_t W(int b57, int b24) { return static_cast<uint16_t>(0xFF03 | (b57 << 5) | (b24 << 2)); }

// W(b57, b24) puts b57 in bits 5-7 and b24 in bits 2-4, e.g. W(6, 3) = 0xFF03 | 0xC0 | 0x0C =
// 0xFFCF. In the flag-B row, W2 = 0x03FF has bits 8-10 = 3, so byte 7 is 0xFF & 0xFA & 0xDF =
// 0xDA. Byte 3 is the always-applied 0xD7 masked by 0xFC for bits 5-7 = 6, giving 0xD4.
INSTANTIATE_TEST_SUITE_P(
    Models, Sn8Options,
    ::testing::Values(
        OptionCase{Model::QX3088, 0xFFFF, 0xFFFF, {0xF3, 0xFF, 0xCF, 0xD4, 0xFF, 0xFF, 0xF3, 0x56, 0xFF, 0xFF}, false, false},
        OptionCase{Model::QX3088, W(0, 0), 0xFFFF, {}, true, false},
        OptionCase{Model::QX3088, W(6, 0), 0xFFFF, {}, true, false},
        OptionCase{Model::QX3088, W(4, 0), 0xFFFF, {0xF3, 0xFF, 0x8F, 0xD7, 0xFF, 0xFF, 0xF3, 0x5C, 0xFF, 0xFF}, false, false},
        // bits 5-7 = 6 sets flag B: bits 2-4 = 3 then masks byte 7 with 0xFA.
        OptionCase{Model::QX3088, W(6, 3), 0x03FF, {0xF3, 0xFF, 0xBF, 0xD4, 0xFF, 0xFF, 0xF3, 0xDA, 0xFF, 0xFF}, false, false},
        OptionCase{Model::QX3033, 0xFFFF, 0xFFFF, {0xFD, 0xA5, 0xF6, 0x7B, 0xFF, 0x7F, 0xCD, 0x7E, 0xF1, 0x75}, false, false},
        OptionCase{Model::QX62P0525, W(5, 7), 0xFFFF, {}, false, true},
        OptionCase{Model::QX62P0595, W(5, 7), 0xFFFF,
                   {0xFF, 0xFF, 0x7F, 0xBB, 0xF2, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F,
                    0x7F, 0xBF, 0xFF, 0x7F, 0xFF, 0xBF, 0xFF, 0x7F, 0xF3, 0xBF, 0xDF, 0x7F},
                   false, false},
        OptionCase{Model::QX1120, W(0, 1), 0xFFFF, {}, false, true},
        OptionCase{Model::QX62P0595, W(0, 2), 0xFFFF, {}, false, false}));

// Each option field of each model on its own, every value that has an effect
// and its neighbours without one, from the conversion rules of the import: the
// option bytes are 0xFF ANDed with the masks that always apply and with those
// of the case. The other fields of W stay at values that change nothing.
struct FieldSet {
    // A bit field given by its lowest bit, its width in bits and the value written into it.
    int shift, width, value;
    bool second = false;  // a field of W2
};
// models is a comma-separated list that is matched by substring against each model name; masks are
// ANDed in on top of always_masks.
struct FieldCase {
    const char* models;
    std::vector<FieldSet> fields;
    std::vector<std::pair<int, uint8_t>> masks;  // option byte, mask
    bool refused = false, warned = false;
};
// index is the entry's position in field_cases. Every model expanded from one entry shares it, so
// a failing test name leads back to its table row.
struct ModelFieldCase {
    Model model;
    FieldCase c;
    int index;
};
// Lets gtest print a case as model and table index instead of raw bytes.
void PrintTo(const ModelFieldCase& c, std::ostream* os) { *os << model_name(c.model) << " #" << c.index; }

// W with no effect: QX3088 bits 8-11 = 15, bit 12 = 1, bits 5-7 = 1, bits 2-4 = 4,
// bit 1 = 1; QX3033 bits 4-7 = 0 and bits 2-3 = 2; the three others bits 8-11 = 1,
// bits 5-7 = 1, bits 2-4 = 4. W2 bits 8-10 = 0 for all.
uint16_t quiet_w(Model m) {
    // 0xFF33 has a low byte of 0x33, which sets bits 0, 1, 4 and 5: bit 1 = 1, bits 2-4 = 4, bits
    // 5-7 = 1. 0xFF0B below has bits 2-3 = 2 and bits 4-7 = 0.
    if (m == Model::QX3088) return 0xFF33;
    if (m == Model::QX3033) return 0xFF0B;
    return 0xF133;
}
// Bits 8-10 are clear and every other bit is set.
constexpr uint16_t kQuietW2 = 0xF8FF;

// These masks apply on every import of the model. Any model other than QX3088 and QX3033 falls to
// the last list.
std::vector<std::pair<int, uint8_t>> always_masks(Model m) {
    if (m == Model::QX3088) return {{0, 0xF3}, {3, 0xD7}};
    if (m == Model::QX3033) return {{0, 0xFD}, {1, 0xA5}, {3, 0x7F}, {5, 0x7F}, {6, 0xDF}, {7, 0x7E}, {9, 0x7F}};
    return {{3, 0xBF}, {4, 0xFE}, {5, 0x7F}, {11, 0x7F}, {13, 0xBF}, {15, 0x7F},
            {17, 0xBF}, {19, 0x7F}, {20, 0xF3}, {21, 0xBF}, {23, 0x7F}};
}

// The table is built once and shared by model_field_cases; each entry changes only its own fields
// of the quiet words.
const std::vector<FieldCase>& field_cases() {
    static const std::vector<FieldCase> t = {
        // QX3088.
        {"QX3088", {{8, 4, 5}}, {{2, 0xFD}}},
        {"QX3088", {{8, 4, 10}}, {{2, 0xFC}}},
        {"QX3088", {{8, 4, 4}}, {}},
        {"QX3088", {{12, 1, 0}}, {{2, 0x7F}}},
        {"QX3088", {{1, 1, 0}}, {{3, 0x7F}}},
        {"QX3088", {{5, 3, 0}}, {{3, 0xF8}, {6, 0xF1}}},
        {"QX3088", {{5, 3, 4}}, {{6, 0xF3}}},
        {"QX3088", {{5, 3, 5}}, {{3, 0xFE}, {6, 0xF3}}},
        {"QX3088", {{5, 3, 6}}, {{3, 0xFC}, {6, 0xF3}}},
        {"QX3088", {{5, 3, 7}}, {{3, 0xFC}, {6, 0xF3}}},
        {"QX3088", {{5, 3, 3}}, {}},
        {"QX3088", {{2, 3, 0}}, {{2, 0x8F}, {7, 0xFC}}},
        {"QX3088", {{2, 3, 1}}, {{2, 0x9F}, {7, 0xFC}}},
        {"QX3088", {{2, 3, 2}}, {{2, 0xAF}, {7, 0xFA}}},
        {"QX3088", {{2, 3, 3}}, {{2, 0xBF}, {7, 0xF6}}},
        {"QX3088", {{2, 3, 7}}, {{2, 0xCF}, {7, 0xF6}}},
        {"QX3088", {{2, 3, 5}}, {}},
        // Flag B (bits 5-7 = 6) turns the byte-7 mask of bits 2-4 = 3 and 7 to 0xFA.
        {"QX3088", {{5, 3, 6}, {2, 3, 3}}, {{3, 0xFC}, {6, 0xF3}, {2, 0xBF}, {7, 0xFA}}},
        {"QX3088", {{5, 3, 6}, {2, 3, 7}}, {{3, 0xFC}, {6, 0xF3}, {2, 0xCF}, {7, 0xFA}}},
        {"QX3088", {{5, 3, 7}, {2, 3, 7}}, {{3, 0xFC}, {6, 0xF3}, {2, 0xCF}, {7, 0xF6}}},
        // Flag A (bits 5-7 = 0 or 6) with bits 2-4 = 0: 1T is refused.
        {"QX3088", {{5, 3, 0}, {2, 3, 0}}, {}, true},
        {"QX3088", {{5, 3, 6}, {2, 3, 0}}, {}, true},
        {"QX3088", {{5, 3, 7}, {2, 3, 0}}, {{3, 0xFC}, {6, 0xF3}, {2, 0x8F}, {7, 0xFC}}},
        {"QX3088", {{5, 3, 0}, {2, 3, 1}}, {{3, 0xF8}, {6, 0xF1}, {2, 0x9F}, {7, 0xFC}}},
        {"QX3088", {{8, 3, 3, true}}, {{7, 0xDF}}},
        {"QX3088", {{8, 3, 5, true}}, {{7, 0x5F}}},
        {"QX3088", {{8, 3, 7, true}}, {{7, 0x5F}}},
        {"QX3088", {{8, 3, 6, true}}, {}},
        // QX3033.
        {"QX3033", {{8, 4, 5}}, {{2, 0xDF}}},
        {"QX3033", {{8, 4, 10}}, {{2, 0xCF}}},
        {"QX3033", {{8, 4, 11}}, {}},
        {"QX3033", {{12, 1, 0}}, {{2, 0x7F}}},
        {"QX3033", {{1, 1, 0}}, {{3, 0xDF}}},
        {"QX3033", {{4, 4, 1}}, {{6, 0xF8}}},
        {"QX3033", {{4, 4, 9}}, {{8, 0xF8}}},
        {"QX3033", {{4, 4, 11}}, {{6, 0xF5}, {8, 0xF6}}},
        {"QX3033", {{4, 4, 13}}, {{6, 0xE5}, {8, 0xF0}}},
        {"QX3033", {{4, 4, 15}}, {{6, 0xED}, {8, 0xF1}}},
        {"QX3033", {{4, 4, 14}}, {}},
        {"QX3033", {{2, 2, 0}}, {{3, 0xF9}, {2, 0xFA}}},
        {"QX3033", {{2, 2, 1}}, {{3, 0xFA}, {2, 0xF6}}},
        {"QX3033", {{2, 2, 3}}, {{3, 0xFB}, {2, 0xF6}}},
        // Flag B (bits 4-7 = 13) turns the byte-2 mask to 0xFA.
        {"QX3033", {{4, 4, 13}, {2, 2, 1}}, {{6, 0xE5}, {8, 0xF0}, {3, 0xFA}, {2, 0xFA}}},
        {"QX3033", {{4, 4, 13}, {2, 2, 3}}, {{6, 0xE5}, {8, 0xF0}, {3, 0xFB}, {2, 0xFA}}},
        {"QX3033", {{4, 4, 15}, {2, 2, 3}}, {{6, 0xED}, {8, 0xF1}, {3, 0xFB}, {2, 0xF6}}},
        {"QX3033", {{8, 3, 3, true}}, {{9, 0xFD}}},
        {"QX3033", {{8, 3, 5, true}}, {{9, 0xF5}}},
        {"QX3033", {{8, 3, 7, true}}, {{9, 0xF5}}},
        {"QX3033", {{8, 3, 4, true}}, {}},
        // QX62P0595, QX1120 and QX62P0525.
        {"QX62P0595, QX1120, QX62P0525", {{8, 4, 0}}, {{2, 0xFE}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 4, 5}}, {{2, 0xFD}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 4, 10}}, {{2, 0xFC}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 4, 15}}, {}},
        {"QX62P0595, QX1120", {{2, 3, 0}}, {}},
        {"QX62P0525", {{2, 3, 0}}, {}, false, true},
        {"QX62P0595, QX1120, QX62P0525", {{2, 3, 1}}, {{2, 0xDF}}},
        {"QX62P0595, QX1120, QX62P0525", {{2, 3, 2}}, {{2, 0xBF}}},
        {"QX62P0595, QX1120, QX62P0525", {{2, 3, 3}}, {{2, 0x9F}}},
        {"QX62P0595, QX1120, QX62P0525", {{2, 3, 7}}, {{2, 0x7F}}},
        {"QX62P0595, QX1120, QX62P0525", {{2, 3, 6}}, {}},
        // Flag C (bits 2-4 = 0 or 1) with bits 5-7 = 0 warns for QX62P0595 and QX1120.
        {"QX62P0595, QX1120", {{2, 3, 0}, {5, 3, 0}}, {}, false, true},
        {"QX62P0595, QX1120", {{2, 3, 1}, {5, 3, 0}}, {{2, 0xDF}}, false, true},
        {"QX62P0525", {{2, 3, 1}, {5, 3, 0}}, {{2, 0xDF}}},
        {"QX62P0595, QX1120, QX62P0525", {{5, 3, 0}}, {}},
        {"QX62P0595, QX1120", {{5, 3, 4}}, {}},
        {"QX62P0525", {{5, 3, 4}}, {}, false, true},
        {"QX62P0595, QX1120", {{5, 3, 6}}, {}},
        {"QX62P0525", {{5, 3, 6}}, {}, false, true},
        {"QX62P0595, QX1120", {{5, 3, 5}}, {{3, 0xFB}, {12, 0x7F}, {22, 0xDF}}},
        {"QX62P0525", {{5, 3, 5}}, {}, false, true},
        {"QX62P0595, QX1120", {{5, 3, 7}}, {{3, 0xFA}, {12, 0x7F}, {22, 0x3F}}},
        {"QX62P0525", {{5, 3, 7}}, {}, false, true},
        {"QX62P0595, QX1120, QX62P0525", {{5, 3, 2}}, {}},
        {"QX62P0595, QX1120, QX62P0525", {{12, 1, 0}}, {{3, 0xF7}}},
        {"QX62P0595, QX1120, QX62P0525", {{1, 1, 0}}, {{3, 0xEF}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 3, 3, true}}, {{2, 0xF3}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 3, 5, true}}, {{4, 0xFB}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 3, 7, true}}, {{4, 0xF3}}},
        {"QX62P0595, QX1120, QX62P0525", {{8, 3, 6, true}}, {}},
    };
    return t;
}

// Expands each table entry into one case per listed model, so a three-model entry yields three
// cases with the same index.
std::vector<ModelFieldCase> model_field_cases() {
    std::vector<ModelFieldCase> out;
    int i = 0;
    for (const FieldCase& c : field_cases()) {
        for (Model m : {Model::QX3088, Model::QX3033, Model::QX62P0595, Model::QX1120, Model::QX62P0525})
            if (std::string(c.models).find(model_name(m)) != std::string::npos) out.push_back({m, c, i});
        // i counts table entries, not expanded cases, so the index stays the row number in
        // field_cases.
        ++i;
    }
    return out;
}

class Sn8Fields : public Sn8, public ::testing::WithParamInterface<ModelFieldCase> {};

TEST_P(Sn8Fields, EachFieldGivesItsOptionBits) {
    const auto& [m, c, index] = GetParam();
    uint16_t w = quiet_w(m), w2 = kQuietW2;
    for (const FieldSet& f : c.fields) {
        uint16_t& word = f.second ? w2 : w;
        // Example: shift 5, width 3 gives the mask 0xE0. Value 6 over QX3088's 0xFF33 gives
        // (0xFF33 & ~0xE0) | 0xC0 = 0xFFD3. The value is not masked, so it must fit its width.
        const uint16_t mask = static_cast<uint16_t>(((1u << f.width) - 1) << f.shift);
        word = static_cast<uint16_t>((word & ~mask) | (f.value << f.shift));
    }
    ASSERT_TRUE(import(m, sn8_file(m == Model::QX3033, w, w2)));
    EXPECT_EQ(ws().flag_1T, c.refused);
    EXPECT_EQ(boxes.saw(msg::Kind::Error, "文件导入失败，该配置下禁止选择1T！"), c.refused);
    // Each model expects only its own family's warning text, unlike Sn8Options.
    const std::string warning = m == Model::QX62P0525
        ? "当前SN8文件中的配置不兼容QX62P0525，请在烧录软件中打开WRT并重新选择时钟、分频、LVR，谢谢！"
        : "当前SN8文件中的配置不兼容QX62P0595/QX1120，请在烧录软件中打开WRT并重新选择时钟、分频、LVR，谢谢！";
    EXPECT_EQ(boxes.saw(warning), c.warned);
    // A refused import leaves OptArr unchecked.
    if (c.refused) return;
    // QX3088 and QX3033 compare 10 option bytes; the other three compare 24.
    const size_t n = (m == Model::QX3088 || m == Model::QX3033) ? 10 : 24;
    std::vector<uint8_t> expected(n, 0xFF);
    // Each expected byte starts at 0xFF and is ANDed with the masks. For QX3088 byte 3 with bits
    // 5-7 = 6: 0xFF & 0xD7 & 0xFC = 0xD4.
    for (const auto& [at, mask] : always_masks(m)) expected[size_t(at)] &= mask;
    for (const auto& [at, mask] : c.masks) expected[size_t(at)] &= mask;
    // On failure the message also prints the words that were imported, in hex.
    EXPECT_EQ(std::vector<uint8_t>(ws().OptArr.begin(), ws().OptArr.begin() + long(n)), expected)
        << std::hex << "W " << w << " W2 " << w2;
}

INSTANTIATE_TEST_SUITE_P(FiveModels, Sn8Fields, ::testing::ValuesIn(model_field_cases()),
                         [](const auto& info) {
                             return std::string(model_name(info.param.model)) + "_" + std::to_string(info.param.index);
                         });

TEST_F(Sn8, BigModelListsTwoThousandWordsAndWritesItsProject) {
    ASSERT_TRUE(import(Model::QX3033, sn8_file(true, 0xFFFF, 0xFFFF)));
    auto lst = lines_of(read_file(work + "prog.lst"));
    ASSERT_EQ(lst.size(), 2048u);
    // Each listing line holds the word's address and then the word shown twice, followed by two
    // blanks and a CR.
    EXPECT_EQ(lst[0], "@0000 1000:1000  \r");
    // Word 2043 is 0x7FB, and its code is 0x1000 + 0x7FB = 0x17FB.
    EXPECT_EQ(lst[2043], "@07FB 17FB:17FB  \r");
    // Columns 6 to 14 hold the two copies of the word; the last four words list as FFFF.
    for (int k = 2044; k < 2048; ++k) EXPECT_EQ(lst[k].substr(6, 9), "FFFF:FFFF") << k;

    // The whole project, built here from the same words.
    Image code{};
    code.fill(0xFF);
    // Rebuilds words 0..2043 low byte first: k = 0x7FB gives bytes 0xFB and 0x17.
    for (int k = 0; k < 2044; ++k) {
        code[2 * k] = static_cast<uint8_t>(k & 0xFF);
        code[2 * k + 1] = static_cast<uint8_t>(0x10 + (k >> 8));
    }
    std::string records = s19_text(code, 0, 0x1000);
    // Drops the S9 end record so that the option records and closing lines can follow the code
    // records.
    records.resize(records.size() - std::string("S9030000FC\r\n").size());
    // One 32-byte option record: 10 OptArr bytes followed by 22 bytes of 0xFF.
    auto opt = join(std::vector<uint8_t>(ws().OptArr.begin(), ws().OptArr.begin() + 10), bytes(22, 0xFF));
    // The project starts with the chip name's length in two hex digits and the name (06 and
    // QX3033). The same option record is written at 0x2100 and again at 0x2120.
    std::string expected = "06QX3033\r\n20\r\n" + records + s1_line(0x2100, opt) + s1_line(0x2120, opt) +
                           "S30500000134C5\r\nS903FFFFFE\r\n";
    EXPECT_EQ(read_file(work + "prog.wrt"), expected);
    // 2 header lines, then 128 code records of 32 bytes (4096 bytes, 2048 words), then 2 option
    // lines and 2 closing lines.
    EXPECT_EQ(lines_of(expected).size(), 2u + 128 + 2 + 2);
}

TEST_F(Sn8, SmallModelsFillWithZeroWordsAndPlaceOptionsAtE000) {
    ASSERT_TRUE(import(Model::QX62P0595, sn8_file(false, 0xFFFF, 0xFFFF)));
    auto lst = lines_of(read_file(work + "prog.lst"));
    ASSERT_EQ(lst.size(), 1024u);
    // The last four words list as zero, even though the option words in the file are 0xFFFF.
    for (int k = 1020; k < 1024; ++k) EXPECT_EQ(lst[k].substr(6, 9), "0000:0000") << k;
    auto wrt = lines_of(read_file(work + "prog.wrt"));
    // 2 header lines, 64 code records (2048 bytes, 1024 words) and 4 further lines; the last code
    // record starts at 0x07E0.
    ASSERT_EQ(wrt.size(), 2u + 64 + 4);
    EXPECT_EQ(wrt[2].substr(0, 8), "S1230000");
    EXPECT_EQ(wrt[65].substr(0, 8), "S12307E0");
    // Each option record is all of OptArr followed by eight 0xFF bytes.
    auto opt = join(std::vector<uint8_t>(ws().OptArr.begin(), ws().OptArr.end()), bytes(8, 0xFF));
    std::string e000 = s1_line(0xE000, opt), e020 = s1_line(0xE020, opt);
    // Characters 4 to 7 of the line are the address. Lower case has the same digit values, so the
    // checksum still holds.
    e000.replace(4, 4, "e000");  // the address as the import writes it
    e020.replace(4, 4, "e020");
    // lines_of removed the '\n'; the CR it left is part of the expected line.
    EXPECT_EQ(wrt[66] + "\n", e000);
    EXPECT_EQ(wrt[67] + "\n", e020);
}

TEST_F(Sn8, ShortFileCarriesNothingOfAnEarlierImport) {
    // W(0, 0) sets bits 5-7 = 0 and bits 2-4 = 0, which refuses 1T and sets flag_1T.
    ASSERT_TRUE(import(Model::QX3088, sn8_file(false, W(0, 0), 0x0000)));
    ASSERT_TRUE(ws().flag_1T);
    // 300 bytes: the header and 22 code words; the rest, option words included, reads as 0xFF.
    ASSERT_TRUE(import(Model::QX3088, sn8_file(false, 0x0000, 0x0000).substr(0, 300)));
    auto lst = lines_of(read_file(work + "prog.lst"));
    // Word 21 is 0x15, whose code is 0x1015; the next word is the first one past the cut.
    EXPECT_EQ(lst[21], "@0015 1015:1015  \r");
    EXPECT_EQ(lst[22], "@0016 FFFF:FFFF  \r");
    EXPECT_EQ(lst[500], "@01F4 FFFF:FFFF  \r");
    EXPECT_FALSE(ws().flag_1T);
    // 0x56 matches byte 7 of the all-0xFFFF QX3088 case, so the cut-off option words were read as
    // 0xFFFF.
    EXPECT_EQ(ws().OptArr[7], 0x56);
}

TEST_F(Sn8, OtherModelsAndMissingFilesFail) {
    // QX63P0688 is not converted by this import, and it fails.
    EXPECT_FALSE(import(Model::QX63P0688, sn8_file(false, 0xFFFF, 0xFFFF)));
    select_model(Model::QX3088);
    // A missing source file fails with a non-empty message.
    FileResult r = load_sn8(dir + "none.SN8", work);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.message.empty());
}

TEST_F(Sn8, GenerationStopsAtAShortListingLine) {
    select_model(Model::QX3088);
    // The second line stops after two digits of its word, short of the columns that generationWrt
    // reads.
    write_file(work + "bad.lst", "@0000 1000:1000  \r\n@0001 10\r\n");
    EXPECT_FALSE(generationWrt(work + "bad.lst"));
    EXPECT_TRUE(boxes.saw(msg::Kind::Plain, "打开文件的格式不正确，请检查文件、"));
}

} // namespace
