// Compatibility and named-option dialogs whose OK refuses a page, clock or reset-level
// choice: every combination of the compared lists, so both sides of every pair.
#include "tests/dialogs/check_grid.h"

#include <cstdio>

using namespace dialog_testing;

namespace {

using CompatGrid = CheckGrid;

TEST_F(CompatGrid, Qx66p887PageModeAgainstBurnPass) {
    // Page items 0..2: once, twice, four times; Pages items 0..3: first to fourth pass.
    // Page CO0 bits 6..4 "011", "101", "110"; Pages CO0 bits 3..0 "0111", "0011", "0001",
    // "0000"; the last item also without a choice
    taken_fields = [this](const std::vector<int>& c) {
        const int page[] = {6, 3, 5, 6}, pass[] = {0, 7, 3, 1, 0};
        EXPECT_EQ(field(0, 6, 4), page[c[0] + 1]);
        EXPECT_EQ(field(0, 3, 0), pass[c[1] + 1]);
    };
    walk(Model::QX66P887, {{"Page", 3, {}, true}, {"Pages", 4, {}, true}}, {"OK", "cancle"},
         [](const std::vector<int>& c) {
             const int page = c[0], pass = c[1];
             if (page == 0 && in(pass, {1, 2, 3})) return Expect::error("选择page 1次模式,仅支持第一次烧录");
             if (page == 1 && in(pass, {2, 3})) return Expect::error("选择page 2次模式,仅支持第一次、第二次烧录");
             return Expect::pass();
         });
    // QXA305 shares the two lists but not the check.
    walk(Model::QXA305, {{"Page", 3}, {"Pages", 4}}, {"OK", "btncancle"},
         [](const std::vector<int>&) { return Expect::pass(); });
}

TEST_F(CompatGrid, Qx65p7365PairWarnsAndStopsAt8MhzWith20V) {
    // VLVRS items 0..3: 2.0, 2.7, 3.0, 3.6 V; FAS items 0..4: 8M, 4M, 2M, 1M, 455K.
    for (Model m : {Model::QX65P7365, Model::QX65P7375}) {
        SCOPED_TRACE(model_name(m));
        // VLVRS CO2 bits 2..0 "010", "101", "110", "111"; FAS CO2 bits 7..5 "000" .. "100"
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {2, 5, 6, 7};
            EXPECT_EQ(field(2, 2, 0), lvr[c[0]]);
            EXPECT_EQ(field(2, 7, 5), c[1]);
        };
        walk(m, {{"VLVRS", 4}, {"FAS", 5}}, {"OK", "btncancle"}, [](const std::vector<int>& c) {
            if (c[0] == 0 && c[1] == 0)
                return Expect::stop_warning("警告！内部RC为8M时，最小LVR复位电压为2.7V，详见用户手册！");
            return Expect::pass();
        });
    }
}

TEST_F(CompatGrid, Qx1153PairDividerAgainstBorsel) {
    // qx65p58clk items 0..3: FHOSC/2 .. /16; BORSEL items 0..1: 2.0, 2.5 V.
    for (Model m : {Model::QX1153, Model::QX4538}) {
        SCOPED_TRACE(model_name(m));
        // divider CO12 bits 7..5 = item (111 without one); BORSEL CO14 bits 2..0: item 0
        // 000, otherwise 101
        taken_fields = [this](const std::vector<int>& c) {
            EXPECT_EQ(field(12, 7, 5), c[0] < 0 ? 7 : c[0]);
            EXPECT_EQ(field(14, 2, 0), c[1] == 0 ? 0 : 5);
        };
        walk(m, {{"qx65p58clk", 4, {}, true}, {"BORSEL", 2, {}, true}}, {"btnOk", "btnCANCLE"},
             [](const std::vector<int>& c) {
                 if (c[0] == 0 && c[1] == 0)
                     return Expect::error("错误：当选择2T分频时，LVR复位电压禁止选择2.0V！详见用户手册");
                 return Expect::pass();
             });
    }
}

} // namespace

namespace {

// Compatibility-switch dialogs: a minimum level rejects the entries of VLVRS below it.
// QX65P7395 set, VLVRS "1.8V", "2.0V", "2.3V", "2.7V", "3.0V": 3.0 V rejects the first
// four, 2.3 V the first two, 2.0 V the first one.
int rejected_below(double minimum) { return minimum >= 3.0 ? 4 : minimum >= 2.3 ? 2 : minimum >= 2.0 ? 1 : 0; }

std::string osc_text(double volts) {
    char v[8];
    std::snprintf(v, sizeof v, "%.1f", volts);
    return std::string("错误：当前配置下LVR最低为") + v + "V，请重新选择LVR或晶振模式！详见用户手册";
}

// The minimum that the internal high-frequency RC gives: HIRCFS items 0..5 are 16, 8,
// 4, 2, 1 MHz and 455 kHz; the CPU clock is that / divider / 2 (FCPUS_0) or 4 (FCPUS_1).
double hirc_minimum(int hircfs, int divider, bool fcpus4) {
    static const double mhz[] = {16, 8, 4, 2, 1, 0.455};
    if (hircfs < 0) return 0;
    const double f = mhz[hircfs] / divider / (fcpus4 ? 4 : 2);
    return f >= 8 ? 3.0 : f >= 4 ? 2.3 : 2.0;
}

Expect switch_rule(double minimum, int vlvrs) {
    if (vlvrs >= 0 && vlvrs < rejected_below(minimum)) return Expect::error(osc_text(minimum));
    return Expect::pass();
}

TEST_F(CompatGrid, SwitchDialogsOwnModeOscillatorAgainstLvr) {
    // OSCM: 16M, 8M, 4M, 455K, 32768 crystal, HIRC+RTC (LIRC), HIRC+RTC (32K), LIRC, HIRC.
    const double crystal[] = {3.0, 2.3, 2.0, 2.0, 0, -1, -1, 0, -1};  // -1: by the HIRC clock
    const Axis fcpus{"FCPUS", 0, {"FCPUS_0", "FCPUS_1"}};
    for (Model m : {Model::QX65P7395, Model::QX65P7325, Model::QX65P7305}) {
        SCOPED_TRACE(model_name(m));
        ws().page_message[12] = "1";
        auto own = [](QWidget* w) {
            for (const char* b : {"Checkbox_7575", "Checkbox_7505", "Checkbox_7545"})
                if (auto* x = w->findChild<QAbstractButton*>(b); x && x->isChecked()) click(w, b);
        };
        // Every entry with every level, HIRC at 16 MHz and FOSC/2.
        walk(m, {{"OSCM", 9, {}, true}, {"HIRCFS", 6, {}, false, {0}}, {"FCPUS", 0, {"FCPUS_0"}}, {"VLVRS", 5, {}, true}},
             {"OK", "btncancle"},
             [&](const std::vector<int>& c) {
                 if (c[0] < 0) return Expect::pass();
                 const double min = crystal[c[0]] >= 0 ? crystal[c[0]] : hirc_minimum(0, 1, false);
                 return switch_rule(min, c[3]);
             },
             own);
        // The HIRC entries by clock.
        walk(m, {{"OSCM", 9, {}, false, {5, 6, 8}}, {"HIRCFS", 6}, fcpus, {"VLVRS", 5}}, {"OK", "btncancle"},
             [](const std::vector<int>& c) { return switch_rule(hirc_minimum(c[1], 1, c[2] == 1), c[3]); }, own);
    }
}

TEST_F(CompatGrid, SwitchDialogsCompatibleModesOscillatorAgainstLvr) {
    const Axis fcpus{"FCPUS", 0, {"FCPUS_0", "FCPUS_1"}};
    auto tick = [](const char* box) {
        return [box](QWidget* w) {
            if (!checked(w, box)) click(w, box);
        };
    };
    // OSCM_7575: 32K, 4M, LIRC, HIRC&RTC (/1), 455K, HIRC /1, /2, /4, /8, /32, /64, 8M, 16M.
    const double fixed7575[] = {0, 2.0, 0, -1, 2.0, -1, -1, -1, -1, -1, -1, 2.3, 3.0};
    const int div7575[] = {0, 0, 0, 1, 0, 1, 2, 4, 8, 32, 64, 0, 0};
    for (Model m : {Model::QX65P7395, Model::QX65P7325}) {
        SCOPED_TRACE(model_name(m));
        auto rule = [&](const std::vector<int>& c) {
            const int o = c[0];
            const double min = fixed7575[o] >= 0 ? fixed7575[o] : hirc_minimum(c[1], div7575[o], c[2] == 1);
            return switch_rule(min, c[3]);
        };
        // Every entry with every level at 16 MHz and FOSC/2, then the HIRC entries by clock.
        walk(m, {{"OSCM_7575", 13}, {"HIRCFS", 6, {}, false, {0}}, {"FCPUS", 0, {"FCPUS_0"}}, {"VLVRS", 5}},
             {"OK", "btncancle"}, rule, tick("Checkbox_7575"));
        walk(m, {{"OSCM_7575", 13, {}, false, {3, 5, 6, 7, 8, 9, 10}}, {"HIRCFS", 6}, fcpus, {"VLVRS", 5}},
             {"OK", "btncancle"}, rule, tick("Checkbox_7575"));
    }
    // OSCM_7545: 32K, 455K, 4M, 8M, 16M, LIRC, HIRC&RTC (/1), HIRC (/HIRCDS in the
    // QX65P7545 mode, /1 in the QX65P7505 mode); HIRCDS items 0..7: /1 .. /128.
    const double fixed7545[] = {0, 2.0, 2.0, 2.3, 3.0, 0, -1, -1};
    walk(Model::QX65P7325, {{"OSCM_7545", 8}, {"HIRCFS", 6}, fcpus, {"VLVRS", 5}}, {"OK", "btncancle"},
         [&](const std::vector<int>& c) {
             const int o = c[0];
             const double min = fixed7545[o] >= 0 ? fixed7545[o] : hirc_minimum(c[1], 1, c[2] == 1);
             return switch_rule(min, c[3]);
         },
         tick("Checkbox_7505"));
    walk(Model::QX65P7395, {{"OSCM_7545", 8, {}, false, {4, 6, 7}}, {"HIRCFS", 6, {}, false, {0, 1}}, fcpus,
                            {"HIRCDS", 8}, {"VLVRS", 5}},
         {"OK", "btncancle"},
         [&](const std::vector<int>& c) {
             const int o = c[0];
             const int divider = o == 7 ? 1 << c[3] : 1;
             const double min = fixed7545[o] >= 0 ? fixed7545[o] : hirc_minimum(c[1], divider, c[2] == 1);
             return switch_rule(min, c[4]);
         },
         tick("Checkbox_7545"));
}

TEST_F(CompatGrid, Qx65p7358OscillatorClockAgainstLvr) {
    // VLVRS runs downwards: "3.0V", "2.7V", "2.4V", "2.0V", "1.8V"; a minimum rejects
    // every entry after its own.
    auto text = [](const char* v) {
        return std::string("错误：当前配置下LVR最低为") + v + "V，请重新选择LVR或分频或时钟频率！详见用户手册";
    };
    auto rule = [&](int oscm, int hircds, bool fcpus4, int v) {
        // OSCM: 16M, 8M, 4M, 455K, 32K crystal, HIRC+LIRC, HIRC+32K, LIRC, HIRC, ERC.
        if (oscm == 0 && v != 0) return Expect::error(text("3.0"));  // also with no entry
        if (oscm == 1 && v >= 3) return Expect::error(text("2.4"));
        if (in(oscm, {2, 3}) && v == 4) return Expect::error(text("2.0"));
        if (in(oscm, {5, 6, 8})) {
            if (hircds == 0 && !fcpus4 && v >= 2) return Expect::error(text("2.7"));
            const bool two = (hircds == 0 && fcpus4) || hircds == 1 || (hircds == 2 && !fcpus4);
            if (two && v == 4) return Expect::error(text("2.0"));
        }
        return Expect::pass();
    };
    const Axis fcpus{"FCPUS", 0, {"FCPUS_0", "FCPUS_1"}};
    walk(Model::QX65P7358, {{"OSCM", 10, {}, true}, {"HIRCDS", 6, {}, false, {0}}, fcpus, {"VLVRS", 5, {}, true}},
         {"OK", "CANCLE"}, [&](const std::vector<int>& c) { return rule(c[0], c[1], c[2] == 1, c[3]); });
    walk(Model::QX65P7358, {{"OSCM", 10, {}, false, {5, 6, 8}}, {"HIRCDS", 6}, fcpus, {"VLVRS", 5}}, {"OK", "CANCLE"},
         [&](const std::vector<int>& c) { return rule(c[0], c[1], c[2] == 1, c[3]); });
}

TEST_F(CompatGrid, Qx65p7685HircClockAgainstLvr) {
    // HIRCFS items 0..4: 16, 8, 4, 2, 1 MHz; VLVRS: "000：LVR关闭", "001：1.8V", "010：2.0V", "101：2.7V".
    walk(Model::QX65P7685, {{"OSCM", 3}, {"HIRCFS", 5}, {"FCPUS", 0, {"FCPUS_0", "FCPUS_1"}}, {"VLVRS", 4}},
         {"OK", "btncancle"}, [](const std::vector<int>& c) {
             const int h = c[1], v = c[3];
             const bool f4 = c[2] == 1;
             auto text = [](const char* volts) {
                 return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR或晶振模式！详见用户手册";
             };
             if (h == 0 && !f4) return v <= 2 ? Expect::error(text("2.7")) : Expect::pass();
             if ((h == 0 && f4) || h == 1 || (h == 2 && !f4)) return v <= 1 ? Expect::error(text("2.0")) : Expect::pass();
             if ((h == 2 && f4) || (h == 3 && !f4)) return v == 0 ? Expect::error(text("1.8")) : Expect::pass();
             return Expect::pass();
         });
}

} // namespace
