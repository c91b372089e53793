/*
 * Checks how the rolling-code and count-limit entries become the 64-byte record at chip_addr_start
 * in the working file buffer. It tests store_rolling_record and build_rolling_record directly,
 * then the TFrmDynamicID dialog. The fixture fills the buffer with 0xFF and selects a model whose
 * count limit is independent of the rolling code; tests that switch to QX3088 check the coupled
 * model. A refusal must leave the page unchanged and show one box, while each field's largest
 * accepted value must land exactly at its record offset.
 */
#include "link/rolling_code.h"
#include "gui/rolling_code_dialog.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

using testing_support::StateTest;

namespace {

class RollingCodeTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        testing_support::select_model(Model::QX63P0298);  // independent count limit, 7D00 family
        // page() reads the record from this address.
        ws().chip_addr_start = 0x7DC0;
        ws().chip_addr_end = 0x7FF0;
        ws().file_buf.fill(0xFF);
    }

    // Puts value into the entry the dialog names field.
    static void set_entry(RollingEntries& e, const std::string& field, const std::string& value) {
        // An unknown field name leaves the entries untouched; only the five names used in the test
        // tables are mapped.
        if (field == "Addr2") e.addr[2] = value;
        else if (field == "Addr0") e.addr[0] = value;
        else if (field == "Va1") e.va[1] = value;
        else if (field == "Vindex") e.step = value;
        else if (field == "Counter") e.counter = value;
    }
    // Both functions on, length 2, four addresses, and the initial value 0x1234 split over va[1]
    // and va[0]. The step is 1, the counter 1000 and the maximum ID 0xffffffff.
    static RollingEntries example() {
        RollingEntries e;
        e.rolling = e.count = true;
        e.length = 2;
        e.addr = {"0x0010", "0x0011", "0x0003", "0x0004"};
        e.va = {"0x34", "0x12", "0x00", "0x00"};
        e.step = "0x01";
        e.counter = "1000";
        e.max_id = "0xffffffff";
        return e;
    }
    // Copies 64 bytes from chip_addr_start: the whole record with its zero padding.
    static std::vector<uint8_t> page() {
        const auto& s = ws();
        return {s.file_buf.begin() + s.chip_addr_start, s.file_buf.begin() + s.chip_addr_start + 64};
    }
};

} // namespace

// The layout traced from the example: byte 0 is mode 0x0A and byte 1 is length 2. Bytes 2 to 9 are
// the four addresses, high byte first. Bytes 10 to 13 are va[3] down to va[0] (00 00 12 34) and
// byte 14 is the step. Bytes 15 to 18 hold the counter 1000 as 00 00 03 E8, followed by six zero
// bytes. The value 12 34 appears again at 25 and 26, and the maximum ID FF FF FF FF fills 27 to
// 30; zeros follow to byte 64.
TEST_F(RollingCodeTest, WorkedExampleGivesTheRecordBytes) {
    ASSERT_TRUE(store_rolling_record(example()));
    std::vector<uint8_t> expected = {0x0A, 0x02, 0x00, 0x10, 0x00, 0x11, 0x00, 0x03, 0x00, 0x04, 0x00,
                                     0x00, 0x12, 0x34, 0x01, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF};
    expected.resize(64, 0x00);
    EXPECT_EQ(page(), expected);
    // Storing also fills the first three bytes of dynamic_id_buf, and a success shows no box.
    EXPECT_EQ(ws().dynamic_id_buf[0], 0x68);
    EXPECT_EQ(ws().dynamic_id_buf[1], 0x14);
    EXPECT_EQ(ws().dynamic_id_buf[2], 0x04);
    EXPECT_TRUE(boxes.shown.empty());
}

struct ModeCase {
    Model model;
    bool rolling, count;
    uint8_t mode;
    const char* caption;
};

class RollingModeTest : public RollingCodeTest, public ::testing::WithParamInterface<ModeCase> {};

// The mode byte depends on the model and both flags; rolling_caption depends on the two flags
// only.
TEST_P(RollingModeTest, ModeByteAndCaption) {
    const auto& c = GetParam();
    testing_support::select_model(c.model);
    RollingEntries e = example();
    e.rolling = c.rolling;
    e.count = c.count;
    ASSERT_TRUE(store_rolling_record(e));
    EXPECT_EQ(page()[0], c.mode);
    EXPECT_EQ(rolling_caption(c.rolling, c.count), c.caption);
}

// With the independent count limit, each of the four combinations has its own mode byte: 0x0A,
// 0xA0, 0xAA and 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Modes, RollingModeTest,
    ::testing::Values(ModeCase{Model::QX63P0298, true, true, 0x0A, "滚动码 + 数量限制 已ON"},
                      ModeCase{Model::QX63P0298, false, true, 0xA0, "仅数量限制 已ON"},
                      ModeCase{Model::QX63P0298, true, false, 0xAA, "仅滚动码设置 已On"},
                      ModeCase{Model::QX63P0298, false, false, 0xFF, "滚动码 + 数量限制 已Off"},
                      // Coupled models know only on and off, by the rolling-code box.
                      ModeCase{Model::QX3088, true, true, 0x0A, "滚动码 + 数量限制 已ON"},
                      ModeCase{Model::QX3088, false, true, 0xFF, "仅数量限制 已ON"},
                      ModeCase{Model::QX3088, true, false, 0x0A, "仅滚动码设置 已On"},
                      ModeCase{Model::QX3088, false, false, 0xFF, "滚动码 + 数量限制 已Off"}));

struct RefusalCase {
    const char* field;
    const char* value;
    const char* text;
};

class RollingRefusalTest : public RollingCodeTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused entry returns false with exactly one box, and all 64 bytes of the page stay as they
// were.
TEST_P(RollingRefusalTest, RefusedEntryChangesNothing) {
    const auto& c = GetParam();
    RollingEntries e = example();
    set_entry(e, c.field, c.value);
    const auto before = page();
    EXPECT_FALSE(store_rolling_record(e));
    EXPECT_EQ(page(), before);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.text);
}

// A negative address gets the same box as one that is too large. 0xzz and 4294967296, which needs
// 33 bits, fail parsing itself, and the text names the value.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RollingRefusalTest,
    ::testing::Values(RefusalCase{"Addr2", "0x10000", "数值不能大于0xffff"},
                      RefusalCase{"Addr0", "-1", "数值不能大于0xffff"},
                      RefusalCase{"Va1", "0x100", "初始值不能大于0xff"},
                      RefusalCase{"Vindex", "256", "步进数不能大于255"},
                      RefusalCase{"Vindex", "0xzz", "'0xzz' is not a valid integer value"},
                      RefusalCase{"Counter", "4294967296", "'4294967296' is not a valid integer value"}));

// The other side of each limit: the largest value taken is stored.
struct LimitCase {
    const char* field;
    const char* value;
    int at;                      // record offset
    std::vector<uint8_t> bytes;  // what lands there
};

class RollingLimitTest : public RollingCodeTest, public ::testing::WithParamInterface<LimitCase> {};

// Compares only the bytes at the field's offset, and checks that no box is shown.
TEST_P(RollingLimitTest, LargestValueIsStored) {
    const auto& c = GetParam();
    RollingEntries e = example();
    set_entry(e, c.field, c.value);
    ASSERT_TRUE(store_rolling_record(e)) << c.field << " " << c.value;
    EXPECT_TRUE(boxes.shown.empty());
    const auto record = page();
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + c.at, record.begin() + c.at + long(c.bytes.size())), c.bytes)
        << c.field << " " << c.value;
}

// Offsets follow the record layout: Addr0 at 2, Addr2 at 6, Va1 at 12, the step at 14 and the
// counter at 15 to 18. The counter 0xffffffff is accepted even though rolling_number reads it as
// -1.
INSTANTIATE_TEST_SUITE_P(
    Limits, RollingLimitTest,
    ::testing::Values(LimitCase{"Addr2", "0xFFFF", 6, {0xFF, 0xFF}},
                      LimitCase{"Addr0", "0", 2, {0x00, 0x00}},
                      LimitCase{"Va1", "0xff", 12, {0xFF}},
                      LimitCase{"Vindex", "255", 14, {0xFF}},
                      LimitCase{"Vindex", "0", 14, {0x00}},
                      LimitCase{"Counter", "0xffffffff", 15, {0xFF, 0xFF, 0xFF, 0xFF}}));

// rolling_number accepts 0x, $ and X as hex prefixes and a leading sign, and reads 0xffffffff as
// -1. Empty text or trailing non-digits give no value.
TEST_F(RollingCodeTest, NumbersInTheBoxes) {
    EXPECT_EQ(rolling_number("0xffffffff"), -1);
    EXPECT_EQ(rolling_number("$1F"), 0x1F);
    EXPECT_EQ(rolling_number("X10"), 16);
    EXPECT_EQ(rolling_number("+12"), 12);
    EXPECT_EQ(rolling_number("-0x10"), -16);
    EXPECT_EQ(rolling_number("0"), 0);
    EXPECT_FALSE(rolling_number("").has_value());
    EXPECT_FALSE(rolling_number("12a").has_value());
    // A step of 0 and a counter of 0xffffffff still build a record, with 0 at byte 14 and FF at
    // bytes 15 through 18.
    RollingEntries e = example();
    e.step = "0";
    e.counter = "0xffffffff";
    std::string error;
    auto r = build_rolling_record(e, error);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[14], 0);
    EXPECT_EQ((*r)[15], 0xFF);
    EXPECT_EQ((*r)[18], 0xFF);
}

// ---- the dialog ------------------------------------------------------------------

namespace {

// Gives the dialog a parent holding btnVerify and btnConfig, the latter disabled. Tests then check
// the caption written to the first and whether the second ends up enabled.
class RollingDialogTest : public RollingCodeTest {
protected:
    void SetUp() override {
        RollingCodeTest::SetUp();
        main = std::make_unique<QWidget>();
        verify = new QPushButton("滚动码设置", main.get());
        verify->setObjectName("btnVerify");
        config = new QPushButton("配置芯片", main.get());
        config->setObjectName("btnConfig");
        config->setEnabled(false);
    }
    void TearDown() override {
        // The dialog is freed before its parent widget, and the global FrmDynamicID is cleared so
        // the next test starts without it.
        dlg.reset();
        main.reset();
        FrmDynamicID = nullptr;
        RollingCodeTest::TearDown();
    }
    void open() {
        // Replacing dlg frees any earlier instance, so a second open reads the record as stored.
        dlg.reset(TFrmDynamicID::open(main.get()));
    }
    template <class T>
    T* child(const char* name) {
        T* w = dlg->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    // Clicks a check box or radio button on its indicator, as a user does.
    void tick(const char* name) {
        auto* b = child<QAbstractButton>(name);
        // x = 6 hits the indicator at the left edge rather than the label.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Selecting all first makes the keystrokes replace the whole text.
    void retype(const char* name, const char* text) {
        QLineEdit* e = edit(name);
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    std::unique_ptr<QWidget> main;
    QPushButton* verify = nullptr;
    QPushButton* config = nullptr;
    std::unique_ptr<TFrmDynamicID> dlg;
};

} // namespace

// On an all-0xFF page the dialog shows both functions off, length 4 and the entry boxes disabled.
// OK writes mode 0xFF and length 4, sets the off caption, enables btnConfig and hides the dialog.
TEST_F(RollingDialogTest, OffRecordShowsEverythingDisabledAndStoresOffAgain) {
    open();
    EXPECT_FALSE(child<QCheckBox>("rbDisable")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("nmDisable")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rbLength04")->isChecked());
    EXPECT_FALSE(edit("Addr0")->isEnabled());
    EXPECT_FALSE(edit("Counter")->isEnabled());
    EXPECT_FALSE(edit("MaxID")->isEnabled());
    QTest::mouseClick(child<QPushButton>("btOK"), Qt::LeftButton);
    EXPECT_EQ(page()[0], 0xFF);
    EXPECT_EQ(page()[1], 4);
    EXPECT_EQ(verify->text(), QString::fromUtf8("滚动码 + 数量限制 已Off"));
    EXPECT_TRUE(config->isEnabled());
    EXPECT_FALSE(dlg->isVisible());
}

// Typing the worked example into the widgets gives the same first 19 record bytes that
// store_rolling_record gives.
TEST_F(RollingDialogTest, TypedRecordReachesTheChipPage) {
    open();
    tick("rbDisable");
    // Ticking the rolling code selects one byte and clears the upper value boxes.
    EXPECT_TRUE(child<QRadioButton>("rbLength01")->isChecked());
    EXPECT_EQ(edit("Va3")->text(), "0x00");
    EXPECT_FALSE(edit("Addr1")->isVisible());
    tick("nmDisable");
    tick("rbLength02");
    retype("Addr0", "0x0010");
    retype("Addr1", "0x0011");
    retype("Addr2", "0x0003");
    retype("Addr3", "0x0004");
    retype("Va1", "0x12");
    retype("Va0", "0x34");
    retype("Vindex", "0x01");
    retype("Counter", "1000");
    retype("MaxID", "0xffffffff");
    QTest::mouseClick(child<QPushButton>("btOK"), Qt::LeftButton);
    const auto p = page();
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 19),
              (std::vector<uint8_t>{0x0A, 0x02, 0x00, 0x10, 0x00, 0x11, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x12,
                                    0x34, 0x01, 0x00, 0x00, 0x03, 0xE8}));
    EXPECT_EQ(verify->text(), QString::fromUtf8("滚动码 + 数量限制 已ON"));

    // A new instance shows what was stored.
    open();
    EXPECT_TRUE(child<QCheckBox>("rbDisable")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("nmDisable")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rbLength02")->isChecked());
    EXPECT_EQ(edit("Addr1")->text(), "0x0011");
    EXPECT_EQ(edit("Va0")->text(), "0x34");
    // The counter comes back as eight hex digits, so 1000 shows as 0x000003E8.
    EXPECT_EQ(edit("Counter")->text(), "0x000003E8");
    EXPECT_EQ(edit("MaxID")->text(), "0xFFFFFFFF");
}

// On the coupled model, ticking the count limit also ticks the rolling code and selects length 1,
// so OK stores 0x0A.
TEST_F(RollingDialogTest, CoupledModelTicksBothBoxes) {
    testing_support::select_model(Model::QX3088);
    open();
    tick("nmDisable");
    EXPECT_TRUE(child<QCheckBox>("rbDisable")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rbLength01")->isChecked());
    QTest::mouseClick(child<QPushButton>("btOK"), Qt::LeftButton);
    EXPECT_EQ(page()[0], 0x0A);
}

// On the independent model the count limit is ticked alone and enables its counter, and OK stores
// 0xA0.
TEST_F(RollingDialogTest, IndependentCountLimitAlone) {
    open();
    tick("nmDisable");
    EXPECT_FALSE(child<QCheckBox>("rbDisable")->isChecked());
    EXPECT_TRUE(edit("Counter")->isEnabled());
    QTest::mouseClick(child<QPushButton>("btOK"), Qt::LeftButton);
    EXPECT_EQ(page()[0], 0xA0);
}

// Addr2 is hidden at length 1 but still checked, so 0x10000 refuses OK with its box and keeps the
// dialog open. Cancel then hides it, leaves the page as before and still enables btnConfig.
TEST_F(RollingDialogTest, RefusalKeepsDialogOpenAndCancelKeepsRecord) {
    open();
    tick("rbDisable");
    retype("Addr2", "0x10000");  // hidden with length 1, still checked
    const auto before = page();
    QTest::mouseClick(child<QPushButton>("btOK"), Qt::LeftButton);
    EXPECT_TRUE(boxes.saw("数值不能大于0xffff"));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(page(), before);
    QTest::mouseClick(child<QPushButton>("btCancle"), Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(page(), before);
    EXPECT_TRUE(config->isEnabled());
}

// Records the dialog size and where the length buttons, OK and MaxID sit after the first layout.
// It then checks that every length choice leaves them all in place.
TEST_F(RollingDialogTest, LengthChoicesKeepTheLayoutInPlace) {
    open();
    tick("rbDisable");
    // Processing events lets the layout settle before any geometry is read.
    QCoreApplication::processEvents();
    const QSize size = dlg->size();
    std::vector<QRect> places;
    for (const char* n : {"rbLength01", "rbLength02", "rbLength03", "rbLength04", "btOK", "MaxID"})
        places.push_back(child<QWidget>(n)->geometry());
    for (const char* choice : {"rbLength04", "rbLength02", "rbLength03", "rbLength01"}) {
        tick(choice);
        QCoreApplication::processEvents();
        ASSERT_TRUE(child<QRadioButton>(choice)->isChecked()) << choice;
        EXPECT_EQ(dlg->size(), size) << choice;
        size_t i = 0;
        for (const char* n : {"rbLength01", "rbLength02", "rbLength03", "rbLength04", "btOK", "MaxID"})
            EXPECT_EQ(child<QWidget>(n)->geometry(), places[i++]) << n << " after " << choice;
    }
}
