// Lock and page slot dialogs: every combination of the lists and radios that their OK
// checks compare, so each level on both sides of every refused or warned pair.
// Item numbers in the rules count from 1, as the dialogs' tables do; 0 is a list
// without a selection.
#include "tests/dialogs/check_grid.h"

using namespace dialog_testing;

namespace {

using Grid = CheckGrid;

// Object names of the OK and cancel buttons that walk presses; each model is walked with the pair
// its dialog's buttons carry, spellings included.
const Buttons kOkCancle{"OK", "CANCLE"};
const Buttons kOkBtncancle{"OK", "btncancle"};
const Buttons kButtonQX35P64{"ButtonQX35P64Ok", "ButtonQX35P64CANCLE"};

// QX1184 and QX1193 share one rule over the clock source OSCM, the divider FCPUS and the LVR list
// VLVRS. The OSCM axis marked true also takes the unselected state, so its 4 items give 5 columns
// of the grid, and the bit tables below carry an entry for item 0.
TEST_F(Grid, Qx1184PairClockAndLvr) {
    const std::string warn30 = "该分频下，建议LVR最低选择为3.0V！";
    const std::string warn20 = "该分频下，建议LVR最低选择为2.0V！";
    const std::string warn27 = "该分频下，建议LVR最低选择为2.7V！";
    // Builds the expected outcome for one combination: e holds the refusal when OSCM item 3 or 4
    // meets FCPUS item 6, and each warning row returns e with its warning chained after it by
    // then. For example OSCM 2, FCPUS 5, VLVRS 7 meets no refusal and ends in the 2.0 V warning.
    // OSCM 3 with FCPUS 6 ends in the refusal alone, since no warning row for OSCM 3 or 4 takes
    // FCPUS 6.
    auto rule = [&](const std::vector<int>& c) {
        // c holds 0-based list indices, -1 for a list left unselected; adding 1 gives the tables'
        // item numbers, with 0 for no selection.
        const int o = c[0] + 1, f = c[1] + 1, v = c[2] + 1;
        Expect e;
        if (in(o, {3, 4}) && f == 6) e = Expect::error("该时钟下，分频禁止选择2T！");
        // the warnings are tested after the refusal
        if (o == 1 && in(v, {2, 3, 4, 7})) return e.then(Expect::warning(warn30));
        if (o == 2 && in(f, {4, 5, 6}) && v == 7) return e.then(Expect::warning(warn20));
        if (o == 3 && in(f, {1, 2, 3, 4}) && v == 7) return e.then(Expect::warning(warn20));
        if (o == 3 && f == 5 && in(v, {2, 3, 7})) return e.then(Expect::warning(warn27));
        if (o == 4 && in(f, {2, 3, 4}) && v == 7) return e.then(Expect::warning(warn20));
        if (o == 4 && f == 5 && in(v, {2, 3, 7})) return e.then(Expect::warning(warn27));
        return e;
    };
    // The last argument sees every combination; the written bits are checked only for those that
    // walk reports as taken.
    for (Model m : {Model::QX1184, Model::QX1193}) {
        SCOPED_TRACE(model_name(m));
        walk(m, {{"OSCM", 4, {}, true}, {"FCPUS", 6}, {"VLVRS", 7}}, kOkCancle, rule, {},
             [&](const std::vector<int>& c, bool taken) {
                 if (!taken) return;
                 const int o = c[0] + 1, f = c[1] + 1, v = c[2] + 1;
                 // the value of a list item is its prefix: VLVRS "001" .. "111", FCPUS "010" .. "111"
                 EXPECT_EQ(field(2, 6, 4), v);
                 // FCPUS item 1 is "010", so the field is the item number plus one: item 6 gives
                 // 7.
                 EXPECT_EQ(field(4, 6, 4), f + 1);
                 // The slots keep item numbers as text, VLVRS in lock4 and FCPUS in lock13. v and
                 // f are never 0 here, since those two axes take no unselected state.
                 EXPECT_EQ(ws().lock_message[4], std::to_string(v));
                 EXPECT_EQ(ws().lock_message[13], std::to_string(f));
                 // the clock source: CO5 bits 5..0 and CO3 bits 4..3; nothing without a choice
                 const int co5[] = {0x3F, 0x00, 0x03, 0x35, 0x3F}, co3[] = {3, 1, 1, 0, 3};
                 EXPECT_EQ(field(5, 5, 0), co5[o]) << "OSCM item " << o;
                 EXPECT_EQ(field(3, 4, 3), co3[o]) << "OSCM item " << o;
             });
    }
}

TEST_F(Grid, Qx63p4898SetAndQx63p0628DividerAndLvr) {
    // Refuses with a minimum-LVR message: VLVRS item 5 with FCPUS items 2 to 4 names 2.0 V, and
    // FCPUS item 5 with VLVRS items 3 to 5 names 2.7 V. Unselected lists count as item 0, match no
    // row and pass.
    auto set4898 = [](const std::vector<int>& c) {
        const int v = c[0] + 1, f = c[1] + 1;
        if (v == 5 && in(f, {2, 3, 4})) return Expect::error(lvr_min("2.0", "或分频"));
        if (f == 5 && in(v, {3, 4, 5})) return Expect::error(lvr_min("2.7", "或分频"));
        return Expect::pass();
    };
    // QX63P4898, QX63P0228 and QX1124 share this rule and bit layout; both axes take the
    // unselected state.
    for (Model m : {Model::QX63P4898, Model::QX63P0228, Model::QX1124}) {
        SCOPED_TRACE(model_name(m));
        walk(m, {{"VLVRS", 5, {}, true}, {"FCPUS", 5, {}, true}}, kOkCancle, set4898, {},
             [&](const std::vector<int>& c, bool taken) {
                 if (!taken) return;
                 // VLVRS "001", "011", "100", "110", "111"; FCPUS "010" .. "110"; no item: 111
                 const int lvr[] = {7, 1, 3, 4, 6, 7};
                 EXPECT_EQ(field(2, 6, 4), lvr[c[0] + 1]);
                 // FCPUS index 0 writes 2 ("010") and index 3 writes 5; an unselected FCPUS writes
                 // 7.
                 EXPECT_EQ(field(4, 6, 4), c[1] < 0 ? 7 : c[1] + 2);
             });
    }
    // The QX63P0628 pair has no unselected state, so the tables below are indexed by the 0-based
    // index directly. FCPUS items 5 and 6 with VLVRS 5 name 2.0 V; FCPUS 7 with VLVRS 3 to 5 names
    // 2.7 V.
    auto dlg0628 = [](const std::vector<int>& c) {
        const int v = c[0] + 1, f = c[1] + 1;
        if (in(f, {5, 6}) && v == 5) return Expect::error(lvr_min("2.0", "或分频"));
        if (f == 7 && in(v, {3, 4, 5})) return Expect::error(lvr_min("2.7", "或分频"));
        return Expect::pass();
    };
    for (Model m : {Model::QX63P0628, Model::QX63P0628C}) {
        SCOPED_TRACE(model_name(m));
        walk(m, {{"VLVRS", 5}, {"FCPUS", 7}}, kOkCancle, dlg0628, {}, [&](const std::vector<int>& c, bool taken) {
            if (!taken) return;
            // VLVRS "3.6V" .. "1.8V" = 001, 011, 100, 110, 111; FCPUS "000" .. "110"
            const int lvr[] = {1, 3, 4, 6, 7};
            EXPECT_EQ(field(2, 6, 4), lvr[c[0]]);
            // FCPUS writes its index into CO4 bits 2..0: index 0 is "000" and index 6 is "110".
            EXPECT_EQ(field(4, 2, 0), c[1]);
        });
    }
}

TEST_F(Grid, Qx1198SetWarnsAndQx63p2895Refuses) {
    const std::string w30 = "警告：当前配置下建议选择不小于3.0V的LVR电压！详见用户手册";
    const std::string w20 = "警告：当前配置下建议选择不小于2.0V的LVR电压！详见用户手册";
    const std::string w17 = "警告：当前配置下建议选择不小于1.7V的LVR电压！详见用户手册";
    // Builds a rule for the list's length: eighth adds VLVRS item 8 to the 3.0 V and 2.0 V rows
    // and opens the 1.7 V row, which needs item 8. Every row only adds a warning with then, so no
    // combination is refused. For example FCPUS 5 with VLVRS 8 warns about 2.0 V when eighth is
    // set; without it the list stops at item 7.
    auto body = [&](bool eighth) {
        // eighth is captured by value because the returned rule outlives the call to body; the
        // warning texts are captured by reference from the test's scope, which outlives every
        // walk.
        return [&, eighth](const std::vector<int>& c) {
            const int f = c[0] + 1, v = c[1] + 1;
            Expect e;
            if (f == 6 && (in(v, {4, 5, 6, 7}) || (eighth && v == 8))) e = e.then(Expect::warning(w30));
            if (in(f, {4, 5}) && (v == 7 || (eighth && v == 8))) e = e.then(Expect::warning(w20));
            if (eighth && in(f, {1, 2, 3}) && v == 8) e = e.then(Expect::warning(w17));
            return e;
        };
    };
    // The warnings never stop the OK: FCPUS writes "010" .. "111" into CO3 bits 4..2,
    // VLVRS "001" .. "111" and then "000" into CO2 bits 6..4; nothing without an item.
    auto body_fields = [this](const std::vector<int>& c) {
        EXPECT_EQ(field(3, 4, 2), c[0] < 0 ? 7 : c[0] + 2);
        // (c[1] + 1) % 8 turns index 7 (item 8) into 0 and keeps items 1 to 7 as their numbers; -1
        // takes the 7 of an unselected list.
        EXPECT_EQ(field(2, 6, 4), c[1] < 0 ? 7 : (c[1] + 1) % 8);
    };
    for (Model m : {Model::QX1198, Model::QX1144}) {
        SCOPED_TRACE(model_name(m));
        // taken_fields holds the bit checks for the walk that follows; it is assigned again in
        // each pass before walk.
        taken_fields = body_fields;
        walk(m, {{"FCPUS", 6, {}, true}, {"VLVRS", 8, {}, true}}, kOkBtncancle, body(true));
    }
    taken_fields = body_fields;
    // QX1170 has seven VLVRS items and no unselected FCPUS state, so body(false) drops the item-8
    // rows and body_fields never sees c[0] below 0.
    walk(Model::QX1170, {{"FCPUS", 6}, {"VLVRS", 7, {}, true}}, kOkBtncancle, body(false));

    // Refuses by FCPUS item: item 4 names 2.2 V for VLVRS items 1, 3, 4 and 5; item 3 names 1.8 V
    // for items 1, 4 and 5; item 2 names 1.4 V for item 1. An unselected FCPUS is item 0 and
    // passes.
    auto dlg2895 = [](const std::vector<int>& c) {
        const int f = c[0] + 1, v = c[1] + 1;
        auto text = [](const char* volts) {
            return std::string("错误：当前配置下LVR建议选择不低于") + volts + "V！详见用户手册";
        };
        if (f == 4 && in(v, {1, 3, 4, 5})) return Expect::error(text("2.2"));
        if (f == 3 && in(v, {1, 4, 5})) return Expect::error(text("1.8"));
        if (f == 2 && v == 1) return Expect::error(text("1.4"));
        return Expect::pass();
    };
    // FCPUS "100" .. "111" into CO3 bits 4..2 (nothing without an item); VLVRS "000",
    // "011", "101", "111", "110" into CO2 bits 6..4.
    taken_fields = [this](const std::vector<int>& c) {
        // VLVRS has no unselected state, so lvr is indexed by c[1]; FCPUS index 0 writes 4
        // ("100").
        const int lvr[] = {0, 3, 5, 7, 6};
        EXPECT_EQ(field(3, 4, 2), c[0] < 0 ? 7 : c[0] + 4);
        EXPECT_EQ(field(2, 6, 4), lvr[c[1]]);
    };
    walk(Model::QX63P2895, {{"FCPUS", 4, {}, true}, {"VLVRS", 5}}, kOkBtncancle, dlg2895);
}

TEST_F(Grid, Qx63p0248AndQx63p0528OscillatorDividerAndLvr) {
    // The lowest level of the QX63P0248 list is the 2.4 V that its FHOSC/2 check names,
    // so no level of the list is below it.
    walk(Model::QX63P0248, {{"FCPUS", 8}, {"LVRVS", 3, {}, true}}, kButtonQX35P64,
         [](const std::vector<int>&) { return Expect::pass(); });

    // OSCS items 1 and 2 refuse by divider and level; OSCS items 3 to 7 refuse by level alone. For
    // example OSCS 2, FCPUS 3, LVRVS 7 falls on the OSCS 2 row and names 1.8 V. OSCS 1 with FCPUS
    // 3 passes, since its 1.8 V row takes FCPUS 5 only.
    auto dlg0528 = [](const std::vector<int>& c) {
        const int s = c[0] + 1, f = c[1] + 1, v = c[2] + 1;
        if (in(s, {1, 2}) && f == 7 && in(v, {5, 6, 7})) return Expect::error(lvr_min("2.4", "或分频"));
        if (in(s, {1, 2}) && f == 6 && in(v, {6, 7})) return Expect::error(lvr_min("2.0", "或分频"));
        if (s == 1 && f == 5 && v == 7) return Expect::error(lvr_min("1.8", "或分频"));
        if (s == 2 && in(f, {1, 2, 3, 4, 5}) && v == 7) return Expect::error(lvr_min("1.8", "或分频"));
        if (s == 3 && in(v, {4, 5, 6, 7})) return Expect::error(lvr_min("2.7", "或分频"));
        if (s == 4 && in(v, {5, 6, 7})) return Expect::error(lvr_min("2.4", "或分频"));
        if (in(s, {5, 6}) && in(v, {6, 7})) return Expect::error(lvr_min("2.0", "或分频"));
        if (s == 7 && v == 7) return Expect::error(lvr_min("1.8", "或分频"));
        return Expect::pass();
    };
    // LVRVS and FCPUS write their prefix, which is the item number; OSCS "000", "011",
    // "100", "101", "101", "110", "111".
    taken_fields = [this](const std::vector<int>& c) {
        // Indexed by the OSCS index; indices 3 and 4 both write 5.
        const int oscs[] = {0, 3, 4, 5, 5, 6, 7};
        EXPECT_EQ(field(4, 2, 0), oscs[c[0]]);
        EXPECT_EQ(field(3, 4, 2), c[1] + 1);
        EXPECT_EQ(field(2, 6, 4), c[2] + 1);
    };
    walk(Model::QX63P0528, {{"OSCS", 7}, {"FCPUS", 7}, {"LVRVS", 7}}, kButtonQX35P64, dlg0528);
}

TEST_F(Grid, Qx1163AndQx1127WarnQx63t0528Refuses) {
    const std::string w27 = "该分频下，建议LVR最低选择为2.7V！";
    const std::string w20 = "该分频下，建议LVR最低选择为2.0V！";
    // Warnings only: FCPUS CO8 bits 2..0 and VLVRS CO4 bits 2..0 take the item's prefix,
    // which is its index; nothing without an item.
    taken_fields = [this](const std::vector<int>& c) {
        // An unselected list writes 7 into its three bits.
        EXPECT_EQ(field(8, 2, 0), c[0] < 0 ? 7 : c[0]);
        EXPECT_EQ(field(4, 2, 0), c[1] < 0 ? 7 : c[1]);
    };
    walk(Model::QX1163, {{"FCPUS", 6, {}, true}, {"VLVRS", 8, {}, true}}, kOkBtncancle,
         [&](const std::vector<int>& c) {
             const int f = c[0] + 1, v = c[1] + 1;
             if (f == 1 && in(v, {6, 7, 8})) return Expect::warning(w27);
             if (in(f, {2, 3, 4}) && v == 8) return Expect::warning(w20);
             return Expect::pass();
         });
    // FCPUS CO8 bits 7..5 = index; VLVRS CO9 bits 6..3 = item number.
    taken_fields = [this](const std::vector<int>& c) {
        // QX1127's lists take no unselected state; VLVRS item 14 writes 14, which fills all four
        // bits.
        EXPECT_EQ(field(8, 7, 5), c[0]);
        EXPECT_EQ(field(9, 6, 3), c[1] + 1);
    };
    // QX1127 only warns: FCPUS item 1 with VLVRS items 9 to 14 names 2.7 V, and FCPUS items 2 and
    // 3 with item 14 name 2.0 V.
    walk(Model::QX1127, {{"FCPUS", 8}, {"VLVRS", 14}}, kOkBtncancle, [&](const std::vector<int>& c) {
        const int f = c[0] + 1, v = c[1] + 1;
        if (f == 1 && v >= 9 && v <= 14) return Expect::warning(w27);
        if (in(f, {2, 3}) && v == 14) return Expect::warning(w20);
        return Expect::pass();
    });
    // QX63T0528 is expected to write QX63P0528's bit layout; its LVRVS list has six items, so item
    // numbers go up to 6.
    taken_fields = [this](const std::vector<int>& c) {
        const int oscs[] = {0, 3, 4, 5, 5, 6, 7};
        EXPECT_EQ(field(4, 2, 0), oscs[c[0]]);
        EXPECT_EQ(field(3, 4, 2), c[1] + 1);
        EXPECT_EQ(field(2, 6, 4), c[2] + 1);
    };
    // The rows keep QX63P0528's levels cut at the shorter list's item 6 and drop its 1.8 V rows,
    // so OSCS 7 always passes; the messages end in 模式.
    walk(Model::QX63T0528, {{"OSCS", 7}, {"FCPUS", 7}, {"LVRVS", 6}}, kOkBtncancle,
         [](const std::vector<int>& c) {
             const int s = c[0] + 1, f = c[1] + 1, v = c[2] + 1;
             if (in(s, {1, 2}) && f == 6 && v == 6) return Expect::error(lvr_min("2.0", "模式"));
             if (in(s, {1, 2}) && f == 7 && in(v, {5, 6})) return Expect::error(lvr_min("2.4", "模式"));
             if (s == 3 && in(v, {4, 5, 6})) return Expect::error(lvr_min("2.7", "模式"));
             if (s == 4 && in(v, {5, 6})) return Expect::error(lvr_min("2.4", "模式"));
             if (in(s, {5, 6}) && v == 6) return Expect::error(lvr_min("2.0", "模式"));
             return Expect::pass();
         });
}

TEST_F(Grid, Qx65p7345SetClockSourceDividerAndLvr) {
    // An axis of zero list items and two radios: c[0] is the index of the checked radio, 0 for
    // OSCM_0 and 1 for OSCM_1, and CO4 bit 3 takes that index.
    const Axis oscm{"OSCM", 0, {"OSCM_0", "OSCM_1"}};
    // OSCM CO4 bit 3; VLVRS CO4 bits 2..0 "000", "001", "010", "101", "111"; HIRCDS
    // "010" .. "111" in CO6 bits 2..0, nothing without an item.
    taken_fields = [this](const std::vector<int>& c) {
        // VLVRS has no unselected state; HIRCDS does, and then writes 7.
        const int lvr[] = {0, 1, 2, 5, 7};
        EXPECT_EQ(field(4, 3, 3), c[0]);
        EXPECT_EQ(field(6, 2, 0), c[1] < 0 ? 7 : c[1] + 2);
        EXPECT_EQ(field(4, 2, 0), lvr[c[2]]);
    };
    walk(Model::QX65P7345, {oscm, {"HIRCDS", 6, {}, true}, {"VLVRS", 5}}, kOkBtncancle,
         [](const std::vector<int>& c) {
             // With OSCM_0 checked, every VLVRS item but 1 is refused whatever the divider. With
             // OSCM_1 the HIRCDS item sets the lowest level, and an unselected HIRCDS (item 0)
             // passes.
             const bool lirc = c[0] == 0;
             const int h = c[1] + 1, v = c[2] + 1;
             if (lirc && in(v, {2, 3, 4, 5}))
                 return Expect::error("错误：选择内部低频RC振荡器时，LVR最高为1.5V，请重新选择LVR！详见用户手册");
             if (!lirc && h == 3 && v == 1) return Expect::error(lvr_min("1.8", "模式"));
             if (!lirc && in(h, {4, 5}) && in(v, {1, 2})) return Expect::error(lvr_min("2.0", "模式"));
             if (!lirc && h == 6 && in(v, {1, 2, 3})) return Expect::error(lvr_min("2.7", "模式"));
             return Expect::pass();
         });
    // For QX65P7315 only VLVRS is checked; its four items write "001", "011", "101" and "111".
    taken_fields = [this](const std::vector<int>& c) {
        const int lvr[] = {1, 3, 5, 7};
        EXPECT_EQ(field(4, 2, 0), lvr[c[2]]);
    };
    // Only the OSCM_1 radio is checked against HIRCDS here; HIRCDS 6 refuses VLVRS items 2 to 4
    // with 3.6 V.
    walk(Model::QX65P7315, {oscm, {"HIRCDS", 6}, {"VLVRS", 4}}, kOkBtncancle, [](const std::vector<int>& c) {
        const bool hirc = c[0] == 1;
        const int h = c[1] + 1, v = c[2] + 1;
        if (hirc && in(h, {4, 5}) && v == 4) return Expect::error(lvr_min("2.2", "模式"));
        if (hirc && h == 6 && in(v, {2, 3, 4})) return Expect::error(lvr_min("3.6", "模式"));
        return Expect::pass();
    });
    taken_fields = [this](const std::vector<int>& c) {
        const int lvr[] = {0, 1, 2, 5, 7};
        EXPECT_EQ(field(4, 2, 0), lvr[c[2]]);
    };
    // For QX65P4875 OSCM_1 is checked, and with HIRCDS 6 every VLVRS item but 5 is refused.
    walk(Model::QX65P4875, {oscm, {"HIRCDS", 6}, {"VLVRS", 5}}, kOkBtncancle, [](const std::vector<int>& c) {
        const bool hirc = c[0] == 1;
        const int h = c[1] + 1, v = c[2] + 1;
        if (hirc && in(h, {1, 2, 3}) && v == 1) return Expect::error(lvr_min("1.8", "模式"));
        if (hirc && in(h, {4, 5}) && in(v, {1, 2})) return Expect::error(lvr_min("2.0", "模式"));
        if (hirc && h == 6 && in(v, {1, 2, 3, 4})) return Expect::error(lvr_min("3.6", "模式"));
        return Expect::pass();
    });
}

// OSCM has six items, and the last two are expected to write 00 like the first.
TEST_F(Grid, Qx65p7325bSetOscillatorDividerAndLvr) {
    // OSCM CO10 bits 1..0 (the two empty items write 00); HIRCDS CO8 bits 2..0 "010" ..
    // "111"; LVRVS CO6 bits 2..0 "000", "011", "100", "101", "110".
    taken_fields = [this](const std::vector<int>& c) {
        const int lvr[] = {0, 3, 4, 5, 6};
        // Indices 4 and 5 fall back to 0, so with index 4 the field must read 0.
        EXPECT_EQ(field(10, 1, 0), c[0] < 4 ? c[0] : 0);
        EXPECT_EQ(field(8, 2, 0), c[1] + 2);
        EXPECT_EQ(field(6, 2, 0), lvr[c[2]]);
    };
    walk(Model::QX65P7325B, {{"OSCM", 6}, {"HIRCDS", 6}, {"LVRVS", 5}}, kOkBtncancle,
         [](const std::vector<int>& c) {
             const int o = c[0] + 1, h = c[1] + 1, v = c[2] + 1;
             auto text = [](const char* volts) {
                 return std::string("错误：选择的频率配置，LVR最低为") + volts + "V，请重新选择LVR！详见用户手册";
             };
             // Only OSCM items 3 and 4 are checked. With HIRCDS 5, LVRVS items 1 and 5 are refused
             // and items 2 to 4 pass; with HIRCDS 6 only item 2 passes.
             if (in(o, {3, 4}) && in(h, {1, 2, 3, 4}) && v == 1) return Expect::error(text("1.8"));
             if (in(o, {3, 4}) && h == 5 && in(v, {1, 5})) return Expect::error(text("2.0"));
             if (in(o, {3, 4}) && h == 6 && in(v, {1, 3, 4, 5})) return Expect::error(text("2.7"));
             return Expect::pass();
         });
    // The middle row names 2.2 V and refuses every level below it ("010：2.0V" too).
    auto body = [](const std::vector<int>& c) {
        const int o = c[0] + 1, h = c[1] + 1, v = c[2] + 1;
        if (o == 2 && in(h, {1, 2, 3}) && v == 1) return Expect::error(lvr_min("1.8", "模式"));
        if (o == 2 && in(h, {4, 5}) && in(v, {1, 2, 3})) return Expect::error(lvr_min("2.2", "模式"));
        if (o == 2 && h == 6 && in(v, {1, 2, 3})) return Expect::error(lvr_min("2.7", "模式"));
        return Expect::pass();
    };
    for (Model m : {Model::QX65P7345B, Model::QX1122B}) {
        SCOPED_TRACE(model_name(m));
        // OSCM CO6 bit 3 (the two empty items write 0); LVRVS CO6 bits 2..0 "000", "001",
        // "010", "101", "111"; HIRCDS CO8 bits 2..0 "010" .. "111".
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {0, 1, 2, 5, 7};
            // Only OSCM index 1 sets the bit; indices 0, 2 and 3 leave it 0.
            EXPECT_EQ(field(6, 3, 3), c[0] == 1 ? 1 : 0);
            EXPECT_EQ(field(6, 2, 0), lvr[c[2]]);
            EXPECT_EQ(field(8, 2, 0), c[1] + 2);
        };
        walk(m, {{"OSCM", 4}, {"HIRCDS", 6}, {"LVRVS", 5}}, kOkBtncancle, body);
    }
    // W550 shares the body's lists and checks nothing.
    walk(Model::W550, {{"OSCM", 4}, {"HIRCDS", 6}, {"LVRVS", 8}}, kOkBtncancle,
         [](const std::vector<int>&) { return Expect::pass(); });
}

} // namespace
