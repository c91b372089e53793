// Trim-field, CPU-speed and clock/reset-voltage dialogs of the MTP family: the
// option bytes and slots an OK writes, and the checks that refuse or warn.
#include "gui/option_roads.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QLineEdit>
#include <utility>
#include <vector>

using namespace dialog_testing;

namespace {

struct Step {
    // Unlike the other dialog tests, list items are set through the fixture's choose, not by
    // emitting activated.
    char kind;  // 'c' click, 'l' choose list item, 't' type text
    const char* name;
    int index = 0;
    const char* text = "";
};

struct Case {
    const char* label;
    Model model;
    const char* caption;
    std::vector<Step> steps;
    // Button names differ per dialog, so each row carries its own.
    const char *ok, *cancel;
    std::vector<std::pair<int, uint8_t>> bytes;  // option area bytes; others stay 0xFF
    const char* box;                             // message shown, or nullptr
    msg::Kind kind;
    // Rows with a refusing message list no bytes and expect every option byte still 0xFF. The
    // QX1133 rows show a warning yet are accepted and write their bytes.
    bool accepted;
};

const Case cases[] = {
    {"QX63P0268 trims",
     Model::QX63P0268,
     "配置 QX63P0268",
     {{'c', "RbQX63P0268wdtOn"}, {'l', "QX63P0268clk", 2}, {'c', "RbLVR0"}, {'c', "RbQX63P0268prtOff"},
      {'t', "OSCCAL", 0, "5A"}, {'t', "TADJ", 0, "1F"}, {'t', "VBGTCAL", 0, "0"}, {'t', "VREF3CAL", 0, "80"},
      {'t', "VREF4CAL", 0, "FF"}, {'t', "ITRIM1", 0, "7"}, {'t', "ITRIM6", 0, "2"}, {'t', "ITRIM3", 0, "7"},
      {'t', "ITRIM4", 0, "0"}, {'t', "ITRIM5", 0, "1"}, {'l', "LVRCAL", 2}, {'l', "VOUTS", 0}},
     "BtQX63P0268Ok", "BtQX63P0268CANCLE",
     {{0, 0xF5}, {1, 0xA5}, {2, 0x5A}, {3, 0xBF}, {4, 0x82}, {5, 0xA9}, {6, 0x80}, {7, 0x97}, {9, 0x93}},
     nullptr, msg::Kind::Error, true},
    {"QX63P0298 for QX1137",
     Model::QX1137,
     "配置 QX63P0298",
     {{'c', "RbQX63P0268wdtOff"}, {'l', "QX63P0268clk", 1}, {'l', "Com_Vlvrs", 0}, {'c', "RB_SMTVS0"},
      {'c', "RbQX63P0268prtOn"}},
     "BT_OK", "BT_CANCEL",
     {{0, 0x8A}, {3, 0xF4}, {12, 0x7F}},
     nullptr, msg::Kind::Error, true},
    {"QX63P0298 2T with 2.4V",
     Model::QX63P0298,
     "配置 QX63P0298",
     {{'l', "QX63P0268clk", 0}, {'l', "Com_Vlvrs", 0}},
     "BT_OK", "BT_CANCEL", {},
     "2T分频时，LVR禁止选择2.4V！请重新选择。", msg::Kind::Error, false},
    {"QX63P0668 for QX1180",
     Model::QX1180,
     "配置 QX1180",
     {{'c', "WDT_STOPOFF"}, {'l', "WDTSelect", 3}, {'l', "qx65p58clk", 2}, {'c', "RadbQX65P58rstOn"},
      {'l', "BORSEL", 2}, {'c', "RadbQX65P58prtOn"}, {'c', "Rb_Rc0"}},
     "BT_OK", "BT_CANCEL",
     {{0, 0x75}, {1, 0x77}, {5, 0xC0}, {6, 0x7F}, {10, 0xCF}, {12, 0xCC}, {13, 0xE0}, {14, 0x80},
      {15, 0x80}, {16, 0x41}, {17, 0x92}, {18, 0xFE}},
     nullptr, msg::Kind::Error, true},
    {"QX63P0668 own chip keeps the variant bit",
     Model::QX63P0668,
     "配置 QX63P0668",
     {{'l', "qx65p58clk", 0}, {'l', "BORSEL", 2}},
     "BT_OK", "BT_CANCEL",
     {{0, 0x25}, {1, 0xF6}, {5, 0xC0}, {6, 0x7F}, {12, 0xCC}, {13, 0xE0}, {14, 0x80}, {15, 0x80},
      {16, 0x41}, {17, 0x92}, {18, 0xFE}},
     nullptr, msg::Kind::Error, true},
    {"QX63P0668 /4 with 2.4V",
     Model::QX63P0668,
     "配置 QX63P0668",
     {{'l', "qx65p58clk", 0}, {'l', "BORSEL", 1}},
     "BT_OK", "BT_CANCEL", {},
     "错误：当前配置下LVR最低为3.6V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    {"QX63P0668 /8 with 2.2V",
     Model::QX63P0668,
     "配置 QX63P0668",
     {{'l', "qx65p58clk", 1}, {'l', "BORSEL", 0}},
     "BT_OK", "BT_CANCEL", {},
     "错误：当前配置下LVR最低为2.4V，请重新选择LVR或晶振模式！详见用户手册", msg::Kind::Error, false},
    {"QX1192 LDO 2.6V, /32, 1.8V",
     Model::QX1192,
     "配置 QX1192",
     {{'c', "LDOVS_0"}, {'c', "ENCR_0"}, {'l', "FCPUS", 0}, {'l', "VLVRS", 2}},
     "OK", "CANCLE",
     {{0, 0xF0}, {1, 0x07}, {2, 0xB1}, {3, 0x00}, {4, 0x2F}, {5, 0x5E}},
     nullptr, msg::Kind::Error, true},
    {"QX1192 LDO 2.4V, /2",
     Model::QX1192,
     "配置 QX1192",
     {{'l', "VLVRS", 0}},
     "OK", "CANCLE", {},
     "错误：当前配置下不支持选择LVR，请重新选择LDO输出电压或分频！详见用户手册", msg::Kind::Error, false},
    {"QX1192 LDO 2.6V, /8, 1.8V",
     Model::QX1192,
     "配置 QX1192",
     {{'c', "LDOVS_0"}, {'l', "FCPUS", 2}, {'l', "VLVRS", 2}},
     "OK", "CANCLE", {},
     "错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
    {"QX1192 LDO 2.4V, /16, 2.2V",
     Model::QX1192,
     "配置 QX1192",
     {{'l', "FCPUS", 1}, {'l', "VLVRS", 0}},
     "OK", "CANCLE", {},
     "错误：当前配置下LVR最高为2.0V，请重新选择LVR或分频！详见用户手册", msg::Kind::Error, false},
    {"QX1133 1.7V at /4 warns and completes",
     Model::QX1133,
     "配置 QX1133",
     {{'l', "VLVRS", 0}, {'l', "FCPUS", 4}},
     "OK", "CANCLE",
     {{0, 0x9F}, {1, 0xBB}, {3, 0x7F}, {5, 0xBF}, {7, 0x74}, {9, 0xB4}, {11, 0x7F}, {13, 0xA4}},
     "4T分频下，建议LVR最低选择为2.7V！", msg::Kind::Warning, true},
    {"QX1133 1.7V at /32 warns and completes",
     Model::QX1133,
     "配置 QX1133",
     {{'l', "VLVRS", 0}, {'l', "FCPUS", 1}},
     "OK", "CANCLE",
     {{0, 0x9F}, {1, 0xAF}, {3, 0x7F}, {5, 0xBF}, {7, 0x74}, {9, 0xB4}, {11, 0x7F}, {13, 0xA4}},
     "该分频下，建议LVR最低选择为2.0V！", msg::Kind::Warning, true},
};

class MtpMore : public DialogTest, public testing::WithParamInterface<Case> {};

TEST_P(MtpMore, OkWritesOrRefuses) {
    const Case& c = GetParam();
    testing_support::select_model(c.model);
    bool stayed_open = false;
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        for (const Step& s : c.steps) {
            if (s.kind == 'c') click(w, s.name);
            else if (s.kind == 'l') choose(w, s.name, s.index);
            else type(w, s.name, QString::fromUtf8(s.text));
        }
        click(w, c.ok);
        // A refusal keeps the dialog visible. Cancel then closes it so option_command returns.
        stayed_open = w->isVisible();
        if (stayed_open) click(w, c.cancel);
    });
    roads::option_command();
    // ASSERT stops the test here, because the remaining checks mean nothing if the script never
    // ran.
    ASSERT_TRUE(script_done());
    EXPECT_EQ(stayed_open, !c.accepted);
    if (c.box) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.box);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
    } else {
        EXPECT_TRUE(boxes.shown.empty());
    }
    for (int i = 0; i < 32; ++i) {
        uint8_t want = 0xFF;
        if (c.accepted)
            for (auto [k, v] : c.bytes)
                if (k == i) want = v;
        EXPECT_EQ(area(i), want) << "CO" << i;
        EXPECT_EQ(copy(i), want) << "copy CO" << i;
    }
}

// No name generator is given, so gtest numbers the instances.
INSTANTIATE_TEST_SUITE_P(Dialogs, MtpMore, testing::ValuesIn(cases));

class MtpMoreSlots : public DialogTest {};

// Slots without a listed value leave groups without a choice: OK keeps their bits
// at 1 and their slot; the trim texts go back into their slots as typed.
TEST_F(MtpMoreSlots, UnlistedSlotsLeaveFieldsUnchosen) {
    testing_support::select_model(Model::QX63P0268);
    ws().wdt_message = "";
    ws().lock_message[1] = "";
    // The ITRIM3 field is shown from page_message[5], and its typed text goes back there after the
    // OK.
    ws().page_message[5] = "3";
    on_modal([&](QWidget* w) {
        EXPECT_FALSE(checked(w, "RbQX63P0268wdtOn"));
        EXPECT_FALSE(checked(w, "RbQX63P0268wdtOff"));
        EXPECT_EQ(find<QLineEdit>(w, "ITRIM3")->text(), "3");
        EXPECT_EQ(find<QComboBox>(w, "VOUTS")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "LVRCAL")->currentIndex(), -1);
        type(w, "ITRIM3", "7");
        click(w, "BtQX63P0268Ok");
    });
    roads::option_command();
    // No watchdog choice on show means option byte 0 keeps all its bits, and the empty watchdog
    // slot stays empty.
    EXPECT_EQ(area(0), 0xFF);
    EXPECT_EQ(ws().wdt_message, "");
    // lock_message[1] is empty on show but holds "4" after the OK.
    EXPECT_EQ(ws().lock_message[1], "4");
    EXPECT_EQ(ws().page_message[5], "7");
    EXPECT_EQ(area(9) & 0x03, 0x03);
}

TEST_F(MtpMoreSlots, Qx63p0668RestoresStopOffAndKeepsEmptyLvr) {
    testing_support::select_model(Model::QX63P0668);
    // "OF" selects WDT_STOPOFF on show, but the OK stores the text "Stop_Off", not the text it
    // read.
    ws().wdt_message = "OF";
    ws().lvrs_message = "";
    on_modal([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "WDT_STOPOFF"));
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), -1);
        click(w, "BT_OK");
    });
    roads::option_command();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ws().wdt_message, "Stop_Off");
    EXPECT_EQ(ws().lvrs_message, "");
    // The empty LVR slot leaves BORSEL unselected, and the OK keeps bits 3 and 6 of option byte 1
    // set, with no message.
    EXPECT_EQ(area(1) & 0x48, 0x48);
}

} // namespace
