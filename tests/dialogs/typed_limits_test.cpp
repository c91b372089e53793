// Typed values at the edge of what a dialog takes: the bad-point words and the
// protected-area address, each at its limit and one past it.
#include "tests/dialogs/check_grid.h"

using namespace dialog_testing;

namespace {

struct TypedCase {
    const char* edit;
    const char* text;
    std::vector<uint8_t> word;  // the option bytes it gives (low byte first); empty: refused
    const char* box = nullptr;  // the box of a refusal (range box unless kind says otherwise)
    msg::Kind kind = msg::Kind::Plain;
};

class TypedLimits : public CheckGrid {
protected:
    // Opens m's dialog, types text into edit, presses OK. Returns whether the OK was
    // taken; the boxes are in `boxes`.
    bool type_and_ok(Model m, const char* edit, const char* text, const Buttons& b) {
        use(m);
        boxes.clear();
        bool taken = false;
        on_modal([&](QWidget* w) {
            type(w, edit, QString::fromUtf8(text));
            const auto before = option_bytes();
            click(w, b.ok);
            taken = !w->isVisible();
            if (!taken) {
                EXPECT_EQ(option_bytes(), before) << edit << ' ' << text << ": a refused OK wrote the image";
                click(w, b.cancel);
            }
        });
        roads::option_command();
        EXPECT_TRUE(script_done());
        return taken;
    }
    void expect_case(Model m, const TypedCase& c, int first_byte, const Buttons& b) {
        SCOPED_TRACE(std::string(model_name(m)) + " " + c.edit + " \"" + c.text + "\"");
        const bool taken = type_and_ok(m, c.edit, c.text, b);
        ASSERT_EQ(taken, !c.word.empty());
        if (taken) {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(copy(first_byte), c.word[0]);
            EXPECT_EQ(copy(first_byte + 1), c.word[1]);
            return;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        if (c.box) { EXPECT_EQ(boxes.shown[0].text, c.box); }
        if (c.kind == msg::Kind::Plain) { EXPECT_EQ(boxes.shown[0].caption, "出错"); }
    }
};

TEST_F(TypedLimits, Qxa305BadPointWordsUpTo0xffff) {
    const char* edits[] = {"ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1", "ERADDR2", "ERDAT2", "ERADDR3", "ERDAT3"};
    const char* range = "数值不能大于0xffff";
    for (int k = 0; k < 8; ++k) {
        const TypedCase cases[] = {
            {edits[k], "0xffff", {0xFF, 0xFF}},
            {edits[k], "0x10000", {}, range},
            {edits[k], "65535", {0xFF, 0xFF}},
            {edits[k], "65536", {}, range},
            {edits[k], "$1234", {0x34, 0x12}},
            {edits[k], "0", {0x00, 0x00}},
            // below zero is out of range: -1 would otherwise be stored as 0xFFFF
            {edits[k], "-1", {}, range},
            // hexadecimal digits without a prefix are no number
            {edits[k], "FFFF", {}, nullptr, msg::Kind::Error},
        };
        for (const TypedCase& c : cases)
            ASSERT_NO_FATAL_FAILURE(expect_case(Model::QXA305, c, 12 + 2 * k, {"OK", "btncancle"}));
    }
}

TEST_F(TypedLimits, Qx65p2865BadPointWordsUpTo0x3fff) {
    const char* edits[] = {"ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1"};
    for (int k = 0; k < 4; ++k) {
        const TypedCase cases[] = {
            {edits[k], "3FFF", {0xFF, 0x3F}},
            {edits[k], "4000", {}},
            {edits[k], "0", {0x00, 0x00}},
            {edits[k], "12", {0x12, 0x00}},
            // a value that a signed reading would make negative is still above the limit
            {edits[k], "80000000", {}},
            {edits[k], "FFFFFFFF", {}},
            // the dialog puts "0x" in front itself; nine digits are too many
            {edits[k], "0x12", {}, nullptr, msg::Kind::Error},
            {edits[k], "123456789", {}, nullptr, msg::Kind::Error},
            {edits[k], "", {}, nullptr, msg::Kind::Error},
        };
        for (const TypedCase& c : cases)
            ASSERT_NO_FATAL_FAILURE(expect_case(Model::QX65P2865, c, 14 + 2 * k, {"OK", "btncancle"}));
    }
}

TEST_F(TypedLimits, Qx65p2865StopsAtTheFirstEditOutOfRange) {
    use(Model::QX65P2865);
    on_modal([&](QWidget* w) {
        type(w, "ERADDR0", "4000");
        type(w, "ERDAT1", "not hex");
        click(w, "OK");
        EXPECT_TRUE(w->isVisible());
        click(w, "btncancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Plain);
}

TEST_F(TypedLimits, ProtectedAreaAddressKeepsNineBits) {
    struct Case {
        const char* text;
        uint8_t co10;
        int co11_bit0;
    };
    const Case cases[] = {{"FF", 0xFF, 0}, {"100", 0x00, 1}, {"1FF", 0xFF, 1}, {"200", 0x00, 0}, {"3FF", 0xFF, 1}};
    for (Model m : {Model::QX63F0336, Model::QX63F0356, Model::QX4526})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(model_name(m)) + " " + c.text);
            ASSERT_TRUE(type_and_ok(m, "BOOT_PAGE", c.text, {"OK", "CANCLE"}));
            EXPECT_EQ(copy(10), c.co10);
            EXPECT_EQ(copy(11) & 1, c.co11_bit0);
            EXPECT_EQ(ws().info_message[13], c.text);
        }
}

} // namespace
