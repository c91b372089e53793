// MTP and late OTP dialogs whose OK compares clock, divider and reset level: every
// combination of the compared controls, so each level on both sides of every pair.
#include "tests/dialogs/check_grid.h"

#include <QComboBox>
#include <QTest>

using namespace dialog_testing;

namespace {

using MtpGrid = CheckGrid;

// QX63P2683: the note for a CPU clock and a reset level below what it needs. FAS items
// 0..2 = 16, 8, 4 MHz; divider items 0..2 = /2, /4, /8; VLVRS item n is 2.7 V - n * 0.1 V.
Expect note2683(int fas, int div, int v) {
    const int mhz = div < 0 || fas > 2 || div > 2 ? 0 : (16 >> fas) >> (div + 1);
    auto note = [](const char* clock, const char* volts) {
        return Expect::note(std::string("注意：选择FCPU频率为") + clock + "MHZ时，LVR电压值项只能选择" + volts +
                            "V或者更大的电压。否则，校准结果不正确。");
    };
    if (mhz == 8 && v > 2) return note("8", "2.5");
    if (mhz == 4 && v > 10) return note("4", "1.7");
    if (mhz == 2 && v > 12) return note("2", "1.5");
    return Expect::pass();
}

TEST_F(MtpGrid, Qx63p2683NoteOnCpuClockAgainstLvr) {
    // Divider code in CO0 bits 6..4 (item 7 without a choice); VLVRS code bit 3 in CO1
    // bit 6 and bits 2..0 in CO1 bits 4..2; FAS code in CO5 bits 2..0, CO4 bit 1 set for
    // 16 and 4 MHz, CO5 bit 5 set from 16 down to 2 MHz.
    taken_fields = [this](const std::vector<int>& c) {
        const int fas = c[0], div = c[1] < 0 ? 7 : c[1], v = c[2];
        EXPECT_EQ(field(0, 6, 4), div);
        EXPECT_EQ(field(1, 6, 6), v >> 3);
        EXPECT_EQ(field(1, 4, 2), v & 7);
        EXPECT_EQ(field(5, 2, 0), fas);
        EXPECT_EQ(field(4, 1, 1), fas == 0 || fas == 2 ? 1 : 0);
        EXPECT_EQ(field(5, 5, 5), fas <= 3 ? 1 : 0);
    };
    walk(Model::QX63P2683, {{"FAS", 6}, {"qx65p58clk", 8, {}, false, {-1, 0, 1, 2, 3, 7}}, {"VLVRS", 16}},
         {"OK", "cancle"}, [&](const std::vector<int>& c) { return note2683(c[0], c[1], c[2]); });
}

TEST_F(MtpGrid, Qx63p2683NoteWhenTheUserPicksALevel) {
    use(Model::QX63P2683);
    const bool opened = in_dialog([&](QWidget* w) {
        auto* fas = find<QComboBox>(w, "FAS");
        auto* div = find<QComboBox>(w, "qx65p58clk");
        auto* lvr = find<QComboBox>(w, "VLVRS");
        for (int f = 0; fas && div && lvr && f < 6; ++f)
            for (int d = 0; d < 4; ++d)
                for (int v = 0; v < 16; ++v) {
                    fas->setCurrentIndex(f);
                    div->setCurrentIndex(d);
                    // the user steps onto level v with the arrow keys
                    lvr->setCurrentIndex(v == 0 ? 1 : v - 1);
                    const size_t before = boxes.shown.size();
                    lvr->setFocus();
                    QTest::keyClick(lvr, v == 0 ? Qt::Key_Up : Qt::Key_Down);
                    EXPECT_EQ(lvr->currentIndex(), v);
                    const Expect e = note2683(f, d, v);
                    const std::string where = "FAS " + std::to_string(f) + " divider " + std::to_string(d) +
                                              " VLVRS " + std::to_string(v);
                    EXPECT_EQ(boxes.shown.size() - before, e.boxes.size()) << where;
                    if (!e.boxes.empty() && boxes.shown.size() > before) {
                        EXPECT_EQ(boxes.shown.back().text, e.boxes[0].text) << where;
                        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Question) << where;
                    }
                }
        click(w, "cancle");
    });
    ASSERT_TRUE(opened);
}

TEST_F(MtpGrid, Qx63p0298SetRefusesFhosc2With24V) {
    for (Model m : {Model::QX63P0298, Model::QX63E0298, Model::QX1137, Model::QX1130, Model::QX4536}) {
        SCOPED_TRACE(model_name(m));
        // the divider code in CO0 bits 2..1 (bits stay 11 without an item); "2.4V" clears CO0 bit 4
        taken_fields = [this](const std::vector<int>& c) {
            EXPECT_EQ(field(0, 2, 1), c[0] < 0 ? 3 : c[0]);
            EXPECT_EQ(field(0, 4, 4), c[1]);
        };
        walk(m, {{"QX63P0268clk", 4, {}, true}, {"Com_Vlvrs", 2}}, {"BT_OK", "BT_CANCEL"},
             [](const std::vector<int>& c) {
                 if (c[0] == 0 && c[1] == 0) return Expect::error("2T分频时，LVR禁止选择2.4V！请重新选择。");
                 return Expect::pass();
             });
    }
}

TEST_F(MtpGrid, Qx63p0668PairDividerAgainstBorsel) {
    for (Model m : {Model::QX63P0668, Model::QX1180}) {
        SCOPED_TRACE(model_name(m));
        // divider item n writes n + 1 into CO0 bits 7..5; BORSEL (CO1 bit 6, bit 3) = (0, 0),
        // (0, 1), (1, 0), and (1, 1) without an item
        taken_fields = [this](const std::vector<int>& c) {
            const int b6[] = {1, 0, 0, 1}, b3[] = {1, 0, 1, 0};
            EXPECT_EQ(field(0, 7, 5), c[0] + 1);
            EXPECT_EQ(field(1, 6, 6), b6[c[1] + 1]);
            EXPECT_EQ(field(1, 3, 3), b3[c[1] + 1]);
        };
        walk(m, {{"qx65p58clk", 7}, {"BORSEL", 3, {}, true}}, {"BT_OK", "BT_CANCEL"},
             [](const std::vector<int>& c) {
                 const int clk = c[0], b = c[1];
                 if (clk == 0 && in(b, {0, 1})) return Expect::error(lvr_min("3.6", "或晶振模式"));
                 if (clk == 1 && b == 0) return Expect::error(lvr_min("2.4", "或晶振模式"));
                 return Expect::pass();
             });
    }
}

TEST_F(MtpGrid, Qx1192LdoDividerAndLvr) {
    // VLVRS items 0..2 = 2.2, 2.0, 1.8 V; FCPUS items 0..4 = /32, /16, /8, /4, /2.
    walk(Model::QX1192, {{"LDO", 0, {"LDOVS_0", "LDOVS_1"}}, {"FCPUS", 5, {}, true}, {"VLVRS", 3, {}, true}},
         {"OK", "CANCLE"}, [](const std::vector<int>& c) {
             const bool ldo26 = c[0] == 0;
             const int f = c[1], v = c[2];
             auto e = [](const char* what) {
                 return Expect::error(std::string("错误：当前配置下") + what + "！详见用户手册");
             };
             if (ldo26) {
                 if (in(f, {2, 3}) && v == 2) return Expect::error(lvr_min("2.0", "或分频"));
                 if (f == 4 && in(v, {1, 2})) return Expect::error(lvr_min("2.2", "或分频"));
                 return Expect::pass();
             }
             if (in(f, {0, 1}) && v == 0) return e("LVR最高为2.0V，请重新选择LVR或分频");
             if (in(f, {2, 3}) && in(v, {0, 2})) return e("LVR只允许选2.0V，请重新选择LVR或分频");
             if (f == 4 && v >= 0) return e("不支持选择LVR，请重新选择LDO输出电压或分频");
             return Expect::pass();
         },
         {}, [&](const std::vector<int>& c, bool taken) {
             if (!taken) return;
             // VLVRS 01, 10, 11 (also for no item); FCPUS 011 .. 111 (no item: 111); LDO bit
             EXPECT_EQ(field(0, 5, 4), c[2] < 0 ? 3 : c[2] + 1);
             EXPECT_EQ(field(2, 6, 4), c[1] < 0 ? 7 : c[1] + 3);
             EXPECT_EQ(field(2, 1, 1), c[0]);
         });
}

TEST_F(MtpGrid, Qx1133WarnsAndTakesTheOk) {
    // VLVRS items 0..6 = 1.7 .. 4.2 V; FCPUS items 0..4 = /64 .. /4.
    // VLVRS item n writes n + 1 into CO0 bits 6..4, FCPUS item n writes n + 2 into CO1
    // bits 4..2; without an item both stay 111
    taken_fields = [this](const std::vector<int>& c) {
        EXPECT_EQ(field(0, 6, 4), c[0] < 0 ? 7 : c[0] + 1);
        EXPECT_EQ(field(1, 4, 2), c[1] < 0 ? 7 : c[1] + 2);
    };
    walk(Model::QX1133, {{"VLVRS", 7, {}, true}, {"FCPUS", 5, {}, true}}, {"OK", "CANCLE"},
         [](const std::vector<int>& c) {
             const int v = c[0], f = c[1];
             if (v == 0 && in(f, {1, 2, 3})) return Expect::warning("该分频下，建议LVR最低选择为2.0V！");
             if (in(v, {0, 1, 2}) && f == 4) return Expect::warning("4T分频下，建议LVR最低选择为2.7V！");
             return Expect::pass();
         });
}

// The QX62P0598 dialog: rows 1 to 7 of its chain, by model (the compatibility mode
// that OK sets: extended for QX62P0598 and QX62P7538, compatible for QX1152 and QX3033).
Expect chain0598(Model m, int fosc, int f, int v) {
    const bool extended = m == Model::QX62P0598 || m == Model::QX62P7538;
    const std::string lvr32 = lvr_min("3.2", "或晶振模式"), lvr27 = lvr_min("2.7", "或晶振模式");
    if (fosc == 1 && f == 1 && extended) return Expect::error("错误：当选择内部RC时，FCPUS禁止选择2T！详见用户手册");
    if (fosc == 1 && ((f == 2 && extended) || (f == 1 && !extended)) && in(v, {1, 2})) return Expect::error(lvr32);
    if (fosc == 1 && ((f == 3 && extended) || (f == 2 && !extended)) && v == 1) return Expect::error(lvr27);
    if (fosc == 7 && v == 1) return Expect::error(lvr27);
    if (fosc == 8 && f == 1 && in(v, {1, 2})) return Expect::error(lvr32);
    if (fosc == 8 && f != 1 && v == 1) return Expect::error(lvr27);
    if (fosc == 15 && f == 1 && v == 1) return Expect::error(lvr27);
    return Expect::pass();
}

TEST_F(MtpGrid, Qx62p0598SetOscillatorDividerAndLvr) {
    const Buttons b{"ButtonQX35P64Ok", "ButtonQX35P64CANCLE"};
    for (Model m : {Model::QX62P0598, Model::QX1152, Model::QX62P7538, Model::QX3033}) {
        SCOPED_TRACE(model_name(m));
        // Every oscillator for the first model, the ones the rows name and their
        // neighbours for the others; the dividers the rows name and their neighbours.
        // FOSC by its table (CO6 bits 4..3 and 2..0, CO8 bit 3 and bits 2..0); the
        // compatibility mode in CO6 bit 5; FCPUS item n writes n - 1 into CO3 bits 2..0
        // (000 without an item); VLVRS and VLVDS their prefixes.
        taken_fields = [this, m](const std::vector<int>& c) {
            static const int table[15][4] = {{3, 0, 1, 7}, {2, 5, 0, 6}, {1, 5, 1, 4}, {1, 5, 1, 3}, {1, 5, 1, 2},
                                             {1, 5, 0, 1}, {1, 5, 0, 0}, {0, 5, 0, 0}, {3, 6, 1, 3}, {3, 6, 1, 2},
                                             {3, 6, 1, 1}, {3, 7, 1, 3}, {3, 7, 1, 2}, {3, 7, 1, 1}, {3, 7, 1, 0}};
            const int* row = table[c[0]];
            EXPECT_EQ(field(6, 4, 3), row[0]);
            EXPECT_EQ(field(6, 2, 0), row[1]);
            EXPECT_EQ(field(8, 3, 3), row[2]);
            EXPECT_EQ(field(8, 2, 0), row[3]);
            EXPECT_EQ(field(6, 5, 5), m == Model::QX62P0598 || m == Model::QX62P7538 ? 1 : 0);
            EXPECT_EQ(field(3, 2, 0), c[1] < 0 ? 0 : c[1]);
            const int lvr[] = {6, 10, 13, 14};
            EXPECT_EQ(field(2, 3, 0), lvr[c[2]]);
            EXPECT_EQ(field(9, 3, 0), 5);
        };
        const Axis fosc = m == Model::QX62P0598 ? Axis{"FOSC", 15} : Axis{"FOSC", 15, {}, false, {0, 1, 5, 6, 7, 8, 13, 14}};
        walk(m, {fosc, {"FCPUS", 8, {}, false, {-1, 0, 1, 2, 3, 7}}, {"VLVRS", 4}, {"VLVDS", 2, {}, false, {0}}},
             b, [m](const std::vector<int>& c) { return chain0598(m, c[0] + 1, c[1] + 1, c[2] + 1); });
    }
    // An LVR or LVD list without a choice is refused on its own, before the chain.
    walk(Model::QX62P0598,
         {{"FOSC", 15, {}, false, {0, 6, 7}}, {"FCPUS", 8, {}, false, {0, 1}}, {"VLVRS", 4, {}, true},
          {"VLVDS", 2, {}, true}},
         b, [](const std::vector<int>& c) {
             Expect e;
             if (c[2] < 0) e = e.then(Expect::error("错误：LVRS项未选择，请选择。。。"));
             if (c[3] < 0) e = e.then(Expect::error("错误：LVDS项未选择，请选择。。。"));
             return e.then(chain0598(Model::QX62P0598, c[0] + 1, c[1] + 1, c[2] + 1));
         });
}

TEST_F(MtpGrid, Qx62p0595PairAndQx62p0525ClockDividerAndLvr) {
    const std::string lvr27 = lvr_min("2.7", "或分频");
    const std::string no1t = "错误：当前配置下不支持1T分频，请重新选择！详见用户手册";
    for (Model m : {Model::QX62P0595, Model::QX1120}) {
        SCOPED_TRACE(model_name(m));
        // VLVRS items 1..4 = 3.6, 2.4, 2.7, 2.0 V; FCPUS item 5 = Fhosc, item 4 = Fhosc/2.
        // VLVRS CO2 bits 4..2 "010", "100", "101", "111" (nothing without an item); FCPUS CO2
        // bits 7..5 "011" .. "111"; HOSCS CO3 bits 2..0 by its table
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {7, 2, 4, 5, 7};
            const int hoscs[] = {7, 0, 0, 0, 0, 1, 2, 2, 3, 7};
            EXPECT_EQ(field(3, 2, 0), hoscs[c[0] + 1]);
            EXPECT_EQ(field(2, 7, 5), c[1] + 3);
            EXPECT_EQ(field(2, 4, 2), lvr[c[2] + 1]);
        };
        walk(m, {{"HOSCS", 9, {}, true}, {"FCPUS", 5}, {"VLVRS", 4, {}, true}}, {"OK", "CANCLE"},
             [&](const std::vector<int>& c) {
                 const int h = c[0] + 1, f = c[1] + 1, v = c[2] + 1;
                 if (h == 1 && f == 5 && in(v, {2, 4})) return Expect::error(lvr27);
                 if (h == 5 && f == 5) return Expect::error(no1t);
                 if (h == 5 && in(v, {2, 3, 4})) return Expect::error(lvr_min("3.6", "或分频"));
                 if (h == 6 && f == 5 && in(v, {2, 4})) return Expect::error(lvr27);
                 if (h == 6 && f != 5 && v == 4) return Expect::error(lvr_min("2.4", "或分频"));
                 if (h == 9 && f == 5) return Expect::error(no1t);
                 if (h == 9 && f == 4 && in(v, {2, 4})) return Expect::error(lvr27);
                 return Expect::pass();
             });
    }
    walk(Model::QX62P0525, {{"FCPUS", 4, {}, true}, {"VLVRS", 4, {}, true}}, {"OK", "CANCLE"},
         [&](const std::vector<int>& c) {
             const int f = c[0] + 1, v = c[1] + 1;
             if (f == 4 && in(v, {2, 4})) return Expect::error(lvr27);
             return Expect::pass();
         });
}

} // namespace
