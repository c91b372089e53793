// The 8051-type dialogs with repeated option groups (QX28F4889), target only
// (QX28F4899) and a 34-byte option block (QX28F0542): option bytes at the model's
// own option area and option copy, slots, the program-target byte, the warnings
// that refuse an OK, and both roads.
#include "gui/option_roads.h"
#include "options/programming_target.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/memory_map.h"

#include <QComboBox>
#include <QPushButton>

using namespace dialog_testing;

namespace {

// A slot by kind and number: 'l' lock_message, 'p' page_message, 'i' info_message.
struct SlotVal {
    // Slot letter: 'l', 'p' or 'i' as listed above.
    char kind;
    // Index into that slot vector.
    int n;
    const char* text;
};
// Any kind other than 'l' or 'p' falls to info_message. at() throws std::out_of_range for an index
// past the vector.
std::string& slot_at(char kind, int n) {
    auto& s = ws();
    const auto i = static_cast<size_t>(n);
    return kind == 'l' ? s.lock_message.at(i) : kind == 'p' ? s.page_message.at(i) : s.info_message.at(i);
}

struct Act {
    const char* name;
    // Any item of 0 or more chooses that list index instead of clicking.
    int item = -1;  // -1: click
};

// run fills the whole image with this value. Bytes that OK did not write stay 0x5A, and a refused
// OK leaves the image equal to a 0x5A-filled blank.
constexpr uint8_t kImageFill = 0x5A;  // what the image held before the OK

// One OK scenario. When warning is set the OK must be refused, and bytes, target and after go
// unused; those cases give -1 for target.
struct Case {
    const char* what;
    Model model;
    std::vector<SlotVal> given;
    std::vector<Act> acts;
    std::vector<uint8_t> bytes;  // CO0.., the rest of the copy 0xFF
    int target;                  // program-target byte
    std::vector<SlotVal> after;
    const char* warning = nullptr;  // the refusing warning
};

// Compared verbatim with the text of the one warning box shown.
const char* const kDelay = "警告！RSTN复用功能关闭时，上电延时选择位必须选择10或11（即64ms及以上），详见用户手册！";
const char* const kDebug = "警告！调试模式使能时，WDT使能位必须关闭，详见用户手册！";

// The bytes expected when nothing is changed: 22 for QX28F4889 and 18 for QX28F0542. The missing
// bytes up to the block size are expected as 0xFF.
const std::vector<uint8_t> k4889Defaults = {0xAC, 0xFF, 0x00, 0x00, 0xFF, 0xBF, 0x40, 0x40, 0xBF, 0xFF, 0x00,
                                            0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xBF, 0x40, 0x40, 0xBF, 0xED};
const std::vector<uint8_t> k0542Defaults = {0x30, 0xCF, 0xAF, 0x50, 0xD7, 0x28, 0xB7, 0x48, 0xFF,
                                            0x00, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xF0, 0xF0, 0xF0};

// v is taken by value, so the shared defaults stay intact. It is padded to 32 bytes with 0xFF
// before the listed indices are overwritten: with(k4889Defaults, {{31, 0xA5}}) keeps CO0..CO21,
// puts 0xFF in CO22..CO30 and 0xA5 in CO31.
std::vector<uint8_t> with(std::vector<uint8_t> v, std::vector<std::pair<int, uint8_t>> changes) {
    if (v.size() < 32) v.resize(32, 0xFF);
    for (auto [k, b] : changes) v[static_cast<size_t>(k)] = b;
    return v;
}

// Cases with no byte list expect an all-0xFF block. When both warning conditions hold, only the
// first warning (kDelay) is expected.
const Case kCases[] = {
    // ---- QX28F4889
    {"4889 nothing stored", Model::QX28F4889, {}, {}, k4889Defaults, 0xFD,
     {{'l', 0, "4"}, {'l', 1, "2"}, {'l', 2, "2"}, {'l', 3, "4"}, {'l', 4, "4"}, {'l', 6, "4"}, {'l', 7, "4"},
      {'l', 8, "2"}, {'l', 9, "2"}, {'l', 10, "2"}, {'l', 11, "3"}, {'l', 14, "3"}, {'l', 15, "2"}, {'p', 0, "1"}}},
    {"4889 encrypted: only CO31", Model::QX28F4889, {}, {{"ENCR_1"}}, with(k4889Defaults, {{31, 0xA5}}), 0xFD,
     {{'l', 15, "1"}}},
    {"4889 user choices, EEPROM only", Model::QX28F4889, {},
     {{"BORS", 0}, {"BOR_EN_0"}, {"WDT_EN_0"}, {"PWRC", 2}, {"OSCS", 1}, {"BOR_FLTS", 1}, {"POR_FLTS", 2},
      {"RSTN_EN_0"}, {"CCM_E_0"}, {"DBG_N_0"}, {"IAP_PR0", 0}, {"IAP_PR1", 1}, {"IAP_PR2", 2}, {"IAP_PR3", 0},
      {"MTP_MODE", 1}},
     {0xAC, 0x60, 0x9F, 0x9F, 0x60, 0xBF, 0x40, 0x40, 0xBF, 0x19, 0xE6, 0xE6, 0x19, 0x79, 0x86, 0x86, 0x79, 0xBF,
      0x40, 0x40, 0xBF, 0xED},
     0xFE,
     {{'l', 0, "1"}, {'l', 1, "1"}, {'l', 2, "1"}, {'l', 3, "3"}, {'l', 4, "2"}, {'l', 6, "2"}, {'l', 7, "3"},
      {'l', 8, "1"}, {'l', 9, "1"}, {'l', 10, "1"}, {'l', 11, "1"}, {'l', 12, "2"}, {'l', 13, "3"}, {'l', 14, "1"},
      {'l', 15, "2"}, {'p', 0, "2"}}},
    {"4889 no power-up delay with RSTN on passes", Model::QX28F4889, {}, {{"PWRC", 0}},
     with(k4889Defaults, {{1, 0xCF}, {2, 0x30}, {3, 0x30}, {4, 0xCF}}), 0xFD, {{'l', 3, "1"}}},
    {"4889 RSTN off with 128ms passes", Model::QX28F4889, {}, {{"RSTN_EN_0"}},
     with(k4889Defaults, {{9, 0xDF}, {10, 0x20}, {11, 0x20}, {12, 0xDF}}), 0xFD, {{'l', 8, "1"}}},
    {"4889 RSTN off with 16ms refused", Model::QX28F4889, {}, {{"RSTN_EN_0"}, {"PWRC", 1}}, {}, -1, {}, kDelay},
    {"4889 RSTN off with no delay and debug with WDT: first warning only", Model::QX28F4889, {},
     {{"RSTN_EN_0"}, {"PWRC", 0}, {"DBG_N_0"}}, {}, -1, {}, kDelay},
    {"4889 debug with WDT on refused", Model::QX28F4889, {}, {{"DBG_N_0"}}, {}, -1, {}, kDebug},
    {"4889 debug with WDT off passes", Model::QX28F4889, {}, {{"DBG_N_0"}, {"WDT_EN_0"}},
     with(k4889Defaults, {{1, 0xF7}, {2, 0x08}, {3, 0x08}, {4, 0xF7}, {9, 0x7F}, {10, 0x80}, {11, 0x80}, {12, 0x7F}}),
     0xFD, {{'l', 2, "1"}, {'l', 10, "1"}}},

    // ---- QX28F4899: the target only
    {"4899 slots ignored, both memories", Model::QX28F4899,
     {{'l', 0, "3"}, {'l', 1, "1"}, {'l', 3, "1"}, {'l', 6, "1"}, {'l', 11, "1"}, {'p', 0, "2"}}, {}, {}, 0xFF,
     {{'l', 0, "3"}, {'l', 1, "1"}, {'l', 3, "1"}, {'l', 6, "1"}, {'l', 11, "1"}, {'p', 0, "2"}}},
    {"4899 unknown target slot: flash only", Model::QX28F4899, {{'l', 0, "4"}}, {}, {}, 0xFD, {{'l', 0, "1"}}},

    // ---- QX28F0542
    {"0542 nothing stored", Model::QX28F0542, {}, {}, k0542Defaults, 0xFD,
     {{'l', 0, "1"}, {'l', 1, "4"}, {'l', 2, "2"}, {'l', 3, "3"}, {'i', 1, "4"}, {'l', 4, "4"}, {'l', 5, "4"},
      {'l', 6, "2"}, {'l', 7, "8"}, {'l', 8, "2"}, {'l', 9, "2"}, {'l', 10, "2"}, {'l', 11, "8"}, {'i', 2, "3"},
      {'i', 4, "4"}, {'i', 5, "2"}, {'l', 12, "3"}, {'l', 15, "3"}, {'p', 0, "3"}}},
    {"0542 LVR 3.5V stores 5", Model::QX28F0542, {}, {{"LVROPT", 2}}, with(k0542Defaults, {{4, 0xD4}, {5, 0x2B}}),
     0xFD, {{'l', 7, "5"}}},
    {"0542 low output speed", Model::QX28F0542, {}, {{"OSPEEDS_15V", 0}}, with(k0542Defaults, {{8, 0x3F}, {9, 0xC0}}),
     0xFD, {{'i', 2, "1"}}},
    {"0542 filter 110", Model::QX28F0542, {}, {{"HXT_FILS", 6}}, with(k0542Defaults, {{6, 0xB6}, {7, 0x49}}), 0xFD,
     {{'l', 11, "7"}}},
    {"0542 user choices, both memories", Model::QX28F0542, {},
     {{"HXT_GAINS", 0}, {"CLREN_0"}, {"WDTM_00"}, {"HXT_S_15V", 1}, {"HXT_WPT", 2}, {"LXT_GAINS", 1}, {"LVRSLP_0"},
      {"LVROPT", 0}, {"BOOTS_0"}, {"OCDSEL_0"}, {"OCDEN_0"}, {"HXT_FILS", 0}, {"OSPEEDS_15V", 1}, {"LVRDFSEL", 1},
      {"LVRAFEN", 0}, {"SC0P", 0}, {"SC1P", 1}, {"SC4P", 0}, {"MTP_MODE", 2}},
     {0x00, 0xFF, 0x06, 0xF9, 0x42, 0xBD, 0x00, 0xFF, 0x7A, 0x85, 0xF0, 0xE1, 0xC3, 0xC3, 0xF0, 0xF0, 0xF0, 0xF0},
     0xFF,
     {{'l', 0, "3"}, {'l', 1, "1"}, {'l', 2, "1"}, {'l', 3, "1"}, {'i', 1, "2"}, {'l', 4, "3"}, {'l', 5, "2"},
      {'l', 6, "1"}, {'l', 7, "3"}, {'l', 8, "1"}, {'l', 9, "1"}, {'l', 10, "1"}, {'l', 11, "1"}, {'i', 2, "2"},
      {'i', 4, "2"}, {'i', 5, "1"}, {'l', 12, "1"}, {'l', 13, "2"}, {'l', 14, "3"}, {'l', 15, "3"}, {'p', 0, "1"}}},
};

// Option area and option copy of each model, from the memory map.
struct Areas {
    Model model;
    // Start offsets of the option area and the option copy, and the number of bytes written to
    // each.
    int area, copy, bytes;
};
// QX28F0542 has the wider gap (copy at 0xE030) for its 34-byte block; the 32-byte forms place the
// copy right after the area.
const Areas kAreas[] = {
    {Model::QX28F4889, 0xE000, 0xE020, 32},
    {Model::QX28F4899, 0xE000, 0xE020, 32},
    {Model::QX28F0542, 0xE000, 0xE030, 34},
};

class Flash8051More : public DialogTest, public testing::WithParamInterface<Case> {
protected:
    // Runs the case on the model's own memory map; returns whether OK was refused.
    bool run(const Case& c) {
        // The order matters: the memory map is laid out for the selected model before the image is
        // filled.
        testing_support::select_model(c.model);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(kImageFill);
        // Given slots are written before the road opens, so the dialog's show reads them.
        for (const SlotVal& s : c.given) slot_at(s.kind, s.n) = s.text;
        bool refused = false;
        on_modal([&](QWidget* w) {
            for (const Act& a : c.acts) {
                if (a.item < 0)
                    click(w, a.name);
                else
                    choose(w, a.name, a.item);
            }
            click(w, "OK");
            // A dialog still visible after OK counts as a refusal. CANCLE then closes it so that
            // the road returns.
            refused = w->isVisible();
            if (refused) click(w, "CANCLE");
        });
        // Every case here goes through the option command road; chip selection is tested
        // separately below.
        roads::option_command();
        EXPECT_TRUE(script_done());
        return refused;
    }
};

TEST_P(Flash8051More, OkPlacesTheOptionBytes) {
    const Case& c = GetParam();
    // Built the same way run fills file_buf, so a refused OK must leave the image byte-for-byte
    // equal to it.
    const Image blank = [] {
        Image i;
        i.fill(kImageFill);
        return i;
    }();
    // Captured before run writes c.given. The warning cases give no slots, so this matches the
    // slots the dialog opened with.
    const auto slots_before = ws().lock_message;
    const bool refused = run(c);
    if (c.warning) {
        ASSERT_TRUE(refused);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Warning);
        // The warning is acknowledged with a Yes answer for its buttons.
        EXPECT_EQ(msg::acknowledged(boxes.shown[0].kind, boxes.shown[0].buttons), msg::Answer::Yes);
        EXPECT_EQ(boxes.shown[0].text, c.warning);
        // Nothing stored or copied; the dialog puts the slots back as it found them.
        EXPECT_TRUE(ws().file_buf == blank);
        EXPECT_EQ(ws().lock_message, slots_before);
        return;
    }
    ASSERT_FALSE(refused);
    EXPECT_TRUE(boxes.shown.empty());
    // Finds the model's offsets; a model missing from kAreas stops the test at the ASSERT.
    const Areas* map = nullptr;
    for (const Areas& a : kAreas)
        if (a.model == c.model) map = &a;
    ASSERT_NE(map, nullptr);
    // Both blocks are compared byte by byte; any index past c.bytes must be 0xFF.
    for (int i = 0; i < map->bytes; ++i) {
        const uint8_t want = i < static_cast<int>(c.bytes.size()) ? c.bytes[static_cast<size_t>(i)] : 0xFF;
        EXPECT_EQ(ws().file_buf[static_cast<size_t>(map->area + i)], want) << "area CO" << i;
        EXPECT_EQ(ws().file_buf[static_cast<size_t>(map->copy + i)], want) << "copy CO" << i;
    }
    // 0xFD, 0xFE and 0xFF are the values the cases expect for flash only, EEPROM only and both
    // memories.
    EXPECT_EQ(target_byte(), c.target);
    for (const SlotVal& s : c.after) EXPECT_EQ(slot_at(s.kind, s.n), s.text) << s.kind << s.n;
}

// Tests are named case0, case1, ... by their index in kCases.
INSTANTIATE_TEST_SUITE_P(Dialogs, Flash8051More, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

class Flash8051MoreTest : public DialogTest {};

// QX28F0542 keeps a 0x30-byte option area: its 34-byte option block fills
// 0xE000..0xE021 and 0xE030..0xE051, the two bytes after CO31 are 0xFF at
// 0xE020, 0xE021, 0xE050 and 0xE051, and nothing between or around them moves.
TEST_F(Flash8051MoreTest, QX28F0542CopiesThirtyFourBytesIntoItsOwnAreas) {
    testing_support::select_model(Model::QX28F0542);
    testing_support::lay_out_memory_map();
    // Confirms the laid-out map before relying on the hard-coded addresses below.
    ASSERT_EQ(ws().config_addr_start, 0xE000);
    ASSERT_EQ(ws().config_pwaddr_start, 0xE030);
    ws().file_buf.fill(kImageFill);
    on_modal([&](QWidget* w) { click(w, "OK"); });
    roads::option_command();
    ASSERT_TRUE(script_done());
    const auto at = [](int a) { return ws().file_buf[static_cast<size_t>(a)]; };
    for (int a : {0xE020, 0xE021, 0xE050, 0xE051}) EXPECT_EQ(at(a), 0xFF) << std::hex << a;
    // CO0 and CO17 at both starts: 0xE011 = 0xE000 + 17 and 0xE041 = 0xE030 + 17, and both hold
    // the default values 0x30 and 0xF0.
    EXPECT_EQ(at(0xE000), 0x30);
    EXPECT_EQ(at(0xE011), 0xF0);
    EXPECT_EQ(at(0xE030), 0x30);
    EXPECT_EQ(at(0xE041), 0xF0);
    // 0xDFFF sits just before the area, 0xE022..0xE02F is the gap, and 0xE052 sits just after the
    // copy.
    for (int a : {0xDFFF, 0xE022, 0xE02F, 0xE052}) EXPECT_EQ(at(a), kImageFill) << std::hex << a;
    // Outside the two blocks only the parameter page and the special configuration
    // area change (check values, program-target byte, option CRC).
    for (int a = 0; a < int(kImageSize); ++a) {
        if ((a >= 0xE000 && a < 0xE022) || (a >= 0xE030 && a < 0xE052) || (a >= 0xF000 && a < 0xF300) ||
            (a >= 0xF900 && a < 0xF920))
            continue;
        ASSERT_EQ(at(a), kImageFill) << std::hex << a;
    }
}

// The 32-byte forms of the same family: the option copy starts right after CO31
// of the option area, and CO32 is never written.
TEST_F(Flash8051MoreTest, QX28F4899CopiesThirtyTwoBytes) {
    testing_support::select_model(Model::QX28F4899);
    testing_support::lay_out_memory_map();
    ws().file_buf.fill(kImageFill);
    on_modal([&](QWidget* w) { click(w, "OK"); });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // 0xE000..0xE03F covers both 32-byte blocks (64 bytes); with no slots changed, every byte is
    // 0xFF.
    for (int a = 0xE000; a < 0xE040; ++a) EXPECT_EQ(ws().file_buf[static_cast<size_t>(a)], 0xFF) << std::hex << a;
    EXPECT_EQ(ws().file_buf[0xDFFF], kImageFill);
    EXPECT_EQ(ws().file_buf[0xE040], kImageFill);
}

// Show: the stored slots, the fallbacks for values a list cannot show, and the flags.
TEST_F(Flash8051MoreTest, QX28F4889ShowsStoredSlots) {
    testing_support::select_model(Model::QX28F4889);
    for (const SlotVal& s : std::vector<SlotVal>{{'l', 0, "2"}, {'l', 1, "1"}, {'l', 3, "3"}, {'l', 4, "9"},
                                                 {'l', 6, "1"}, {'l', 8, "1"}, {'l', 11, "1"}, {'l', 12, "4"},
                                                 {'l', 15, "1"}, {'p', 0, "3"}})
        slot_at(s.kind, s.n) = s.text;
    // Only flash is turned off; the EEPROM and bootloader targets keep their current values.
    set_download_targets({.flash = false, .eeprom = ws().targets.eeprom, .bootloader = ws().targets.bootloader});
    on_modal([&](QWidget* w) {
        // The expected indices come from the slots set above and the download targets. Slot 4
        // holds "9", which no list entry shows.
        EXPECT_EQ(find<QComboBox>(w, "MTP_MODE")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "BORS")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "PWRC")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "OSCS")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "BOR_FLTS")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "POR_FLTS")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "IAP_PR0")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "IAP_PR1")->currentIndex(), 2);
        EXPECT_TRUE(checked(w, "BOR_EN_0"));
        EXPECT_TRUE(checked(w, "WDT_EN_1"));
        EXPECT_TRUE(checked(w, "RSTN_EN_0"));
        EXPECT_TRUE(checked(w, "ENCR_1"));
        click(w, "CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

TEST_F(Flash8051MoreTest, QX28F4889ShowsEncryptionOffForOtherValues) {
    testing_support::select_model(Model::QX28F4889);
    // Only "1" shows encryption on; any other text, including an empty slot, shows ENCR_0.
    for (const char* v : {"2", "", "READ ERROR", "A5"}) {
        ws().lock_message[15] = v;
        on_modal([&](QWidget* w) {
            EXPECT_TRUE(checked(w, "ENCR_0")) << v;
            EXPECT_FALSE(checked(w, "ENCR_1")) << v;
            click(w, "CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

TEST_F(Flash8051MoreTest, QX28F0542ShowsTheLvrSlot) {
    testing_support::select_model(Model::QX28F0542);
    // "3" to "6" select items 0 to 3. "7", "8" and "1" fall back to item 3.
    const std::pair<const char*, int> rows[] = {{"3", 0}, {"4", 1}, {"5", 2}, {"6", 3}, {"7", 3}, {"8", 3}, {"1", 3}};
    for (auto [v, item] : rows) {
        ws().lock_message[7] = v;
        on_modal([&](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, "LVROPT")->currentIndex(), item) << v;
            click(w, "CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

TEST_F(Flash8051MoreTest, QX28F0542ShowsStoredSlots) {
    testing_support::select_model(Model::QX28F0542);
    // Slot 11 is written twice and the later "5" wins, giving HXT_FILS item 4. This matches the
    // filter case above, where item 6 stores "7".
    for (const SlotVal& s : std::vector<SlotVal>{{'l', 1, "2"}, {'l', 3, "1"}, {'i', 1, "3"}, {'l', 11, "8"},
                                                 {'l', 11, "5"}, {'i', 2, "2"}, {'i', 4, "9"}, {'i', 5, "1"},
                                                 {'l', 9, "1"}, {'p', 0, "2"}, {'l', 12, "0"}})
        slot_at(s.kind, s.n) = s.text;
    on_modal([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "HXT_GAINS")->currentIndex(), 1);
        EXPECT_TRUE(checked(w, "WDTM_00"));
        EXPECT_EQ(find<QComboBox>(w, "HXT_S_15V")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "HXT_FILS")->currentIndex(), 4);
        EXPECT_EQ(find<QComboBox>(w, "OSPEEDS_15V")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "LVRDFSEL")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "LVRAFEN")->currentIndex(), 0);
        EXPECT_TRUE(checked(w, "OCDSEL_0"));
        EXPECT_TRUE(checked(w, "OCDEN_1"));
        EXPECT_EQ(find<QComboBox>(w, "SC4P")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "SC0P")->currentIndex(), 2);
        click(w, "CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

// ---- both roads

struct Served {
    // The model, the dialog's object name, and the window caption expected for it.
    Model model;
    const char* object;
    const char* caption;
};
const Served kServed[] = {
    {Model::QX28F4889, "FrmCfgQX28F4889", "配置 QX28F4889"},
    {Model::QX28F4899, "FrmCfgQX28F4899", "配置 QX28F4899"},
    {Model::QX28F0542, "FrmCfgQX28F0542", "配置 QX28F0542"},
};

TEST_F(Flash8051MoreTest, OptionCommandOpensEachDialog) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // The helper opens the option command for the model and compares the form's object name
        // and caption.
        expect_option_command_opens(s.model, s.object, QString::fromUtf8(s.caption));
    }
}

using Flash8051Selection = SelectionTest;

TEST_F(Flash8051Selection, ChipSelectionOpensEachDialog) {
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.object);
        // MTP_MODE item 1 is the choice the user-choices case stores as target 0xFE. Here it gives
        // EEPROM only through chip selection too, and the selected chip is recorded by model name.
        ASSERT_NO_FATAL_FAILURE(through_chip_selection(s.model, [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), s.object);
            choose(w, "MTP_MODE", 1);
            click(w, "OK");
            EXPECT_FALSE(w->isVisible());
        }));
        EXPECT_EQ(ws().chip_message, model_name(s.model));
        EXPECT_EQ(target_byte(), 0xFE);
        EXPECT_FALSE(ws().targets.flash);
        EXPECT_TRUE(ws().targets.eeprom);
    }
}

} // namespace
