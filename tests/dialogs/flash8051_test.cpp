// The 8051-type option dialogs: show from the slots, OK's option bytes (with their
// complements and protection bytes), slots, and the checks that refuse an OK.
#include "gui/option_roads.h"
#include "dialogs/frame/bytes_8051.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QLabel>

using namespace dialog_testing;

namespace {

TEST(Bytes8051, ProtectionComplementAndRepeat) {
    // 64 bytes of 0xFF give each helper room past its start index.
    std::array<uint8_t, 64> o{};
    o.fill(0xFF);
    const uint8_t coded[] = {0xF0, 0xF1, 0xF3, 0xF2};
    const uint8_t want[] = {0xF0, 0xE1, 0xC3, 0xD2};
    for (int i = 0; i < 4; ++i) {
        o[0] = coded[i];
        // Derived from the cases: protect writes the complement of the low nibble into the high
        // nibble. 0xF1 becomes 0xE1, and 0xF3 becomes 0xC3.
        optdlg::b8051::protect(o, 0);
        EXPECT_EQ(o[0], want[i]) << i;
    }
    o[4] = 0x33;
    // Writes the complement into the next byte: ~0x33 = 0xCC.
    optdlg::b8051::complement(o, 4);
    EXPECT_EQ(o[5], 0xCC);
    o[8] = 0xAC;
    // Writes two complements and then the original: 0xAC gives 0x53, 0x53, 0xAC at offsets 9 to
    // 11.
    optdlg::b8051::repeat(o, 8);
    EXPECT_EQ(o[9], 0x53);
    EXPECT_EQ(o[10], 0x53);
    EXPECT_EQ(o[11], 0xAC);
}

// The block captions of the 8051-type forms name their blocks by number
// ("用户程序区1000～1FFFH…", "MAIN FLASH地址1000H~1FFFH…"), never a placeholder.
class Flash8051Captions : public DialogTest {};

TEST_F(Flash8051Captions, BlockCaptionsNameTheirBlocks) {
    const std::vector<std::string> four = {"用户程序区0000～0FFFH操作权限控制：", "用户程序区1000～1FFFH操作权限控制：",
                                           "用户程序区2000～2FFFH操作权限控制：", "用户程序区3000～3FFFH操作权限控制："};
    std::vector<std::string> five = four;
    five.push_back("用户程序区4000～4FFFH操作权限控制：");
    const std::vector<std::string> main_flash = {
        "MAIN FLASH地址0000H~0FFFH操作权限配置位：", "MAIN FLASH地址1000H~1FFFH操作权限配置位：",
        "MAIN FLASH地址2000H~2FFFH操作权限配置位：", "MAIN FLASH地址3000H~3FFFH操作权限配置位："};
    // captions refers to the vectors above, which outlive the loop.
    const struct {
        Model model;
        std::vector<const char*> lists;
        const std::vector<std::string>& captions;
    } kForms[] = {
        {Model::QX28F4839, {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"}, four},
        {Model::QX28F4869, {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"}, four},
        {Model::QX28F0559, {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"}, four},
        {Model::QX28F0519, {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"}, four},
        {Model::QR28F4356, {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"}, four},
        {Model::QX28F0542, {"SC0P", "SC1P", "SC2P", "SC3P", "SC4P"}, five},
        {Model::QX28F4889, {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"}, main_flash},
    };
    for (const auto& f : kForms) {
        SCOPED_TRACE(model_name(f.model));
        testing_support::select_model(f.model);
        on_modal([&](QWidget* w) {
            for (size_t n = 0; n < f.lists.size(); ++n) {
                QWidget* box = find<QWidget>(w, f.lists[n]);
                QString caption;
                // The caption is the text of the label whose buddy is the list. With no such label
                // it stays empty and the comparison fails.
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (l->buddy() == box) caption = l->text();
                EXPECT_EQ(caption.toStdString(), f.captions[n]);
            }
            click(w, "CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// A user action on the open dialog: click a control, or choose a list item.
struct Act {
    const char* name;
    int item = -1;  // -1: click
};
using Slot = std::pair<std::string WorkingState::*, const char*>;

// When error is set the OK must be refused, and bytes, locks_after and page0_after go unused.
struct Case {
    const char* what;
    Model model;
    std::vector<std::pair<int, const char*>> locks;  // lock slots given before show
    const char* page0;
    std::vector<Act> acts;
    std::vector<uint8_t> bytes;  // CO0.. as expected
    std::vector<std::pair<int, const char*>> locks_after;
    const char* page0_after;
    const char* error;  // refused OK: the message
};

const Case kCases[] = {
    {"4839 defaults", Model::QX28F4839, {}, "", {},
     {0x33, 0xCC, 0xA0, 0x5F, 0x17, 0xE8, 0x00, 0xFF, 0xC3, 0xC3, 0xC3, 0xC3},
     {{0, "1"}, {1, "2"}, {2, "2"}, {3, "4"}, {4, "3"}, {5, "2"}, {6, ""}, {7, "2"}, {11, "3"}, {14, "3"}}, "1", nullptr},
    {"4839 user choices", Model::QX28F4839, {}, "",
     {{"LEXTEN_0"}, {"FMOD_0"}, {"FHS", 0}, {"WDTM_00"}, {"CLREN_0"}, {"BORS", 2}, {"LVRSLP_0"}, {"IAP_PR1", 1},
      {"IAP_PR2", 0}},
     {0x00, 0xFF, 0x00, 0xFF, 0x04, 0xFB, 0x00, 0xFF, 0xC3, 0xE1, 0xF0, 0xC3},
     {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "3"}, {7, "1"}, {12, "2"}, {13, "1"}}, "1", nullptr},
    {"4839 16MHz with 2.1V refused", Model::QX28F4839, {}, "", {{"FHS", 0}, {"BORS", 0}}, {}, {}, nullptr,
     "16M时，LVR禁止选择2.1V和2.5V，详见用户手册！"},
    {"4839 16MHz without LVR passes", Model::QX28F4839, {}, "", {{"FHS", 0}},
     {0x03, 0xFC, 0xA0, 0x5F, 0x17, 0xE8}, {{3, "1"}, {6, ""}}, "1", nullptr},
    {"4839 IIC slot ignored on show", Model::QX28F4839, {{6, "4"}}, "3", {},
     {0x33, 0xCC, 0xA0, 0x5F, 0x17, 0xE8}, {{6, "4"}}, "1", nullptr},
    {"4869 IIC slot shown and kept", Model::QX28F4869, {}, "3", {},
     {0xF3, 0x0C, 0xA0, 0x5F, 0x17, 0xE8, 0x00, 0xFF}, {}, "3", nullptr},
    {"4869 IIC second pin pair", Model::QX28F4869, {}, "", {{"IICPINS_01"}}, {0x73, 0x8C}, {}, "2", nullptr},
    {"0559 OCD groups", Model::QX28F0559, {}, "5", {},
     {0x33, 0xCC, 0xA0, 0x5F, 0x17, 0xE8, 0x30, 0xCF}, {{9, "2"}, {10, "2"}}, "5", nullptr},
    {"0519 OCD off, 2.5V", Model::QX28F0519, {}, "", {{"OCDEN_0"}, {"OCDSEL_0"}, {"BORS", 1}},
     {0xF3, 0x0C, 0xA0, 0x5F, 0x13, 0xEC, 0x00, 0xFF}, {{9, "1"}, {10, "1"}, {6, "2"}}, "3", nullptr},
    {"0519 16MHz with 2.5V refused", Model::QX28F0519, {}, "", {{"FHS", 0}, {"BORS", 1}}, {}, {}, nullptr,
     "16M时，LVR禁止选择2.1V和2.5V，详见用户手册！"},
    {"4356 unknown clock slot", Model::QR28F4356, {{3, "1"}}, "", {},
     {0x33, 0xCC, 0xA0, 0x5F, 0x17, 0xE8, 0x30, 0xCF}, {{3, "4"}, {6, "4"}}, "", nullptr},
    {"4356 8MHz 2.5V, no check", Model::QR28F4356, {}, "", {{"FHS", 0}, {"BORS", 0}},
     {0x13, 0xEC, 0xA0, 0x5F, 0x13, 0xEC}, {{3, "2"}, {6, "2"}}, "", nullptr},
};

class Flash8051 : public DialogTest, public testing::WithParamInterface<Case> {};

TEST_P(Flash8051, OkWritesTheOptionBytes) {
    const Case& c = GetParam();
    testing_support::select_model(c.model);
    // 0xFF fill makes untouched bytes compare as 0xFF. The copy taken after the slots are set is
    // what a refused OK must leave unchanged.
    ws().file_buf.fill(0xFF);
    for (auto& [n, v] : c.locks) ws().lock_message[static_cast<size_t>(n)] = v;
    ws().page_message[0] = c.page0;
    const Image before = ws().file_buf;
    on_modal([&](QWidget* w) {
        for (const Act& a : c.acts) {
            if (a.item < 0)
                click(w, a.name);
            else
                choose(w, a.name, a.item);
        }
        click(w, "OK");
        // A refused dialog stays open; CANCLE closes it so the road returns.
        if (c.error) {
            EXPECT_TRUE(w->isVisible());
            click(w, "CANCLE");
        }
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    if (c.error) {
        ASSERT_FALSE(boxes.shown.empty());
        // These dialogs refuse with an Error box, whereas the option-block forms use a Warning.
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
        EXPECT_EQ(boxes.shown[0].text, c.error);
        EXPECT_TRUE(ws().file_buf == before);
        return;
    }
    // A full list (through the protection bytes) also fixes the untouched rest at 0xFF.
    const int checked = c.bytes.size() >= 12 ? 32 : static_cast<int>(c.bytes.size());
    for (int i = 0; i < checked; ++i) {
        const uint8_t want = i < static_cast<int>(c.bytes.size()) ? c.bytes[static_cast<size_t>(i)] : 0xFF;
        EXPECT_EQ(area(i), want) << "CO" << i;
        EXPECT_EQ(copy(i), want) << "copy " << i;
    }
    // Only the listed lock slots are checked.
    for (auto& [n, v] : c.locks_after) EXPECT_EQ(ws().lock_message[static_cast<size_t>(n)], v) << "lock" << n;
    // Refused cases return earlier, so their null page0_after is never compared.
    EXPECT_EQ(ws().page_message[0], c.page0_after);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Flash8051, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

} // namespace
