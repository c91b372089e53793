// The compatibility and calibration dialogs: bytes and calibration window from the
// user's choices, show from the slots, relabelled compatibility radios, and the
// agreement with the model's encoder.
#include "catalogue/gui/UnitOptionRoads.h"
#include "dialogs/compat/UnitCfgQX65P548.h"
#include "options/OptionCodecs.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QComboBox>

using namespace dialog_testing;

namespace {

class Qx65p548 : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testing_support::select_model(Model::QX65P548);
    }
    std::array<uint8_t, 6> window() const {
        std::array<uint8_t, 6> w{};
        for (int i = 0; i < 6; ++i) w[i] = ws().file_buf[0x7D0E + i];
        return w;
    }
};

struct Case {
    int bor, clk, wdt;
    const char *rst, *fcpu, *wdton, *osc, *prt, *rd, *smt, *cmp, *sel, *rotp, *od;
    std::array<uint8_t, 8> bytes;
    std::array<uint8_t, 6> win;
};

TEST_F(Qx65p548, GoldenBytesAndWindow) {
    const Case cases[] = {
        {0, 0, 0, "RadbQX65P58rstOn", "QX65P58_4T", "RadbQX65P58wdtOn", "OSCM11", "RadbQX65P58prtOff",
         "PortReadFromPin", "SMT_Enable", "CompactFeeling", "SMTSEL1", "ROTP1", "ODSEL1",
         {0x88, 0x3F, 0xFF, 0x3F, 0xC7, 0x3F, 0x01, 0x06}, {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}},
        {7, 5, 7, "RadbQX65P58rstOff", "QX65P58_2T", "RadbQX65P58wdtOff", "OSCM00", "RadbQX65P58prtOn",
         "PortReadFromReg", "SMT_Disable", "CompactEMC", "SMTSEL0", "ROTP0", "ODSEL0",
         {0x57, 0x00, 0xFF, 0x00, 0xFE, 0x3C, 0x0B, 0x00}, {0x08, 0xF8, 0x08, 0xCE, 0x08, 0xE3}},
        {3, 4, 2, "RadbQX65P58rstOff", "QX65P58_4T", "RadbQX65P58wdtOn", "OSCM11", "RadbQX65P58prtOn",
         "PortReadFromReg", "SMT_Enable", "CompactEMC", "SMTSEL1", "ROTP0", "ODSEL1",
         {0xC3, 0x1D, 0xFF, 0x2A, 0xE8, 0x3E, 0x09, 0x02}, {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}},
    };
    for (const Case& c : cases) {
        ws().file_buf.fill(0xFF);
        on_modal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX65P548"));
            choose(w, "BORSEL", c.bor);
            choose(w, "qx65p58clk", c.clk);
            choose(w, "WDTSelect", c.wdt);
            for (const char* r : {c.rst, c.fcpu, c.wdton, c.osc, c.prt, c.rd, c.smt, c.cmp, c.sel, c.rotp, c.od})
                click(w, r);
            click(w, "OK");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(area(i), c.bytes[i]) << "byte " << i;
            EXPECT_EQ(copy(i), c.bytes[i]) << "copy " << i;
        }
        for (int i = 8; i < 32; ++i) EXPECT_EQ(area(i), 0xFF) << i;
        EXPECT_EQ(window(), c.win);
        EXPECT_EQ(main.rom_row, 0x21A);

        // The encoder builds the same bytes and window from the slots the dialog wrote.
        ws().config_option.fill(0xFF);
        ws().file_buf.fill(0xFF);
        calc_cfg_QX65P548();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ws().config_option[i], c.bytes[i]) << "encoder byte " << i;
        EXPECT_EQ(window(), c.win);
    }
}

TEST_F(Qx65p548, SlotsWrittenByOk) {
    on_modal([&](QWidget* w) {
        choose(w, "BORSEL", 2);
        choose(w, "qx65p58clk", 1);
        choose(w, "WDTSelect", 1);
        click(w, "CompactFeeling");
        click(w, "OK");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_EQ(ws().lvrs_message, "2.0V");
    EXPECT_EQ(ws().xt_message, "8M");
    EXPECT_EQ(ws().Fs_message, "7");
    EXPECT_EQ(ws().cw_message, "ON");
    EXPECT_EQ(ws().tadj_message, "32");  // the hidden trim box shows no item
    EXPECT_EQ(ws().sec_message, "OFF");
}

TEST_F(Qx65p548, ShowFromSlotsAndDefaults) {
    auto& s = ws();
    s.lvrs_message = "2.2V";
    s.xt_message = "bogus";
    s.Fs_message = "6";
    s.cw_message = "ON";
    s.osc_message = "1";
    s.tadj_message = "10";
    s.divsel_message = "2";
    s.vdsel_message = "x";
    on_modal([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 5);
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "TEMP")->currentIndex(), 9);
        EXPECT_TRUE(checked(w, "CompactFeeling"));
        EXPECT_TRUE(checked(w, "OSCM00"));
        EXPECT_TRUE(checked(w, "RadbQX65P58prtOff"));
        EXPECT_TRUE(checked(w, "PortReadFromReg"));
        EXPECT_TRUE(checked(w, "tbDIVSEL01"));
        EXPECT_TRUE(checked(w, "tbVDSEL1"));
        EXPECT_TRUE(checked(w, "tbRCSMT1"));
        EXPECT_FALSE(find<QWidget>(w, "TEMP")->isVisible());
        click(w, "cancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_EQ(s.divsel_message, "2");  // the engineering slots are not written
}

TEST_F(Qx65p548, CompatibilityCaptions) {
    struct Row {
        const char* flag;
        QString emc, feeling;
    };
    const Row rows[] = {
        {"YES", QStringLiteral("义隆兼容"), QStringLiteral("菲林兼容")},
        {"yes", QStringLiteral("兼容xxP153芯片"), QStringLiteral("兼容xxS53芯片")},
        {"", QStringLiteral("兼容xxP153芯片"), QStringLiteral("兼容xxS53芯片")},
    };
    for (const Row& r : rows) {
        ws().mode_flag = r.flag;
        ws().mode_yl = "义隆兼容";
        ws().mode_fl = "菲林兼容";
        on_modal([&](QWidget* w) {
            EXPECT_EQ(find<QAbstractButton>(w, "CompactEMC")->text(), r.emc);
            EXPECT_EQ(find<QAbstractButton>(w, "CompactFeeling")->text(), r.feeling);
            click(w, "CompactFeeling");
            click(w, "OK");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        EXPECT_EQ(area(3) & 0x04, 0x04);  // the relabelled radio keeps its bit
    }
}

} // namespace
