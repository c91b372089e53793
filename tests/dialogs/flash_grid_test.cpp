// Flash dialogs whose OK compares oscillator, clock, divider and reset level: every
// combination of the compared controls, so each level on both sides of every pair.
// List items count from 0 here, as the flash dialogs' tables count them.
#include "tests/dialogs/check_grid.h"

using namespace dialog_testing;

namespace {

const Buttons kOk{"OK", "CANCLE"};
Expect pass(const std::vector<int>&) { return Expect::pass(); }

using FlashGrid = CheckGrid;

TEST_F(FlashGrid, SixByteDialogsDividerAndLvr) {
    // VLVRS items 0..3: 2.0, 2.4, 2.8, 3.6 V; FCPUS items 0..5: HIRC/2 .. HIRC/64.
    // FCPUS CO0 bits 6..4 = item, VLVRS CO4 bits 3..0 "0100", "0110", "1000", "1100";
    // nothing without an item; CO1 and CO5 complement CO0 and CO4.
    const auto six_byte = [this](const std::vector<int>& c, std::vector<int> lvr, int lvr_hi) {
        EXPECT_EQ(field(0, 6, 4), c[c.size() - 2] < 0 ? 7 : c[c.size() - 2]);
        EXPECT_EQ(field(4, lvr_hi, 0), lvr[static_cast<size_t>(c.back() + 1)]);
        EXPECT_EQ(copy(1), 0xFF - copy(0));
        EXPECT_EQ(copy(5), 0xFF - copy(4));
    };
    for (Model m : {Model::QX63F0696, Model::QX63F0698, Model::QX63F0693, Model::QX63F0508}) {
        SCOPED_TRACE(model_name(m));
        taken_fields = [&](const std::vector<int>& c) { six_byte(c, {15, 4, 6, 8, 12}, 3); };
        walk(m, {{"FCPUS", 6, {}, true}, {"VLVRS", 4, {}, true}}, kOk, [](const std::vector<int>& c) {
            const int f = c[0], v = c[1];
            if (f == 0 && in(v, {0, 1})) return Expect::error(lvr_min("2.8"));
            if (in(f, {1, 2}) && v == 0) return Expect::error(lvr_min("2.4"));
            return Expect::pass();
        });
    }
    // VLVRS items 0..3: 2.3, 2.7, 3.3, 4.1 V.
    for (Model m : {Model::QX63F0833, Model::QX1151, Model::QX1185}) {
        SCOPED_TRACE(model_name(m));
        // only VLVRS bits 1..0 are written, bits 3..2 stay 11
        taken_fields = [&](const std::vector<int>& c) { six_byte(c, {15, 12, 13, 14, 15}, 3); };
        walk(m, {{"FCPUS", 6, {}, true}, {"VLVRS", 4, {}, true}}, kOk, [](const std::vector<int>& c) {
            if (c[0] == 0 && c[1] == 0) return Expect::error(lvr_min("2.7"));
            return Expect::pass();
        });
    }
    // VLVRS items 0..3: 3.3, 2.7, 2.3, 2.0 V; HIRCFS_0 16 MHz, HIRCFS_1 32 MHz.
    for (Model m : {Model::QX63F0863, Model::QX63F0503}) {
        SCOPED_TRACE(model_name(m));
        // VLVRS CO4 bits 2..0 "010", "100", "101", "110"; HIRCFS CO2 bit 3
        taken_fields = [&](const std::vector<int>& c) {
            six_byte(c, {7, 2, 4, 5, 6}, 2);
            EXPECT_EQ(field(2, 3, 3), c[0]);
            EXPECT_EQ(copy(3), 0xFF - copy(2));
        };
        walk(m, {{"HIRCFS", 0, {"HIRCFS_0", "HIRCFS_1"}}, {"FCPUS", 6, {}, true}, {"VLVRS", 4, {}, true}}, kOk,
             [](const std::vector<int>& c) {
                 const bool mhz32 = c[0] == 1;
                 const int f = c[1], v = c[2];
                 if (mhz32 && f == 0 && in(v, {1, 2, 3})) return Expect::error(lvr_min("3.3"));
                 if (mhz32 && f == 1 && v == 3) return Expect::error(lvr_min("2.3"));
                 if (!mhz32 && f == 0 && v == 3) return Expect::error(lvr_min("2.3"));
                 return Expect::pass();
             });
    }
}

TEST_F(FlashGrid, OscillatorModeDialogsHircDividerAndLvr) {
    // OSCM items 0..5: HIRC+LIRC, HIRC+32768, 16M, 8M, 4M, 455K crystal; HIRCFS_0 32 MHz,
    // HIRCFS_1 2 MHz; VLVRS items 0..5: 3.2, 3.0, 2.7, 2.4, 2.0, 1.8 V.
    auto rule = [](const std::vector<int>& c) {
        const int o = c[0];
        const bool mhz32 = c[1] == 0;
        const int f = c[2], v = c[3];
        Expect e;
        if (in(o, {0, 1})) {
            if (mhz32 && f == 0 && in(v, {1, 2, 3, 4, 5})) e = Expect::error(lvr_min("3.2"));
            if (mhz32 && f == 1 && in(v, {4, 5})) e = Expect::error(lvr_min("2.4"));
            if (mhz32 && f == 2 && v == 5) e = Expect::error(lvr_min("2.0"));
        }
        if (o == 1) {
            if (mhz32 && in(f, {3, 4, 5}) && v == 5) e = Expect::error(lvr_min("2.0"));
            if (!mhz32 && f >= 0 && v == 5) e = Expect::error(lvr_min("2.0"));
        }
        if (in(o, {2, 3, 4, 5}) && mhz32) e = Expect::error("错误：当前配置下HIRC振荡器频率请选择2MHZ！详见用户手册");
        if (o == 2 && in(v, {2, 3, 4, 5})) e = e.then(Expect::error(lvr_min("3.0")));
        if (o == 3 && in(v, {4, 5})) e = e.then(Expect::error(lvr_min("2.4")));
        if (in(o, {4, 5}) && v == 5) e = e.then(Expect::error(lvr_min("2.0")));
        return e;
    };
    const std::vector<int> dividers{-1, 0, 1, 2, 3, 5};
    for (Model m : {Model::QX63F0573, Model::QX63F0543, Model::QX1121}) {
        SCOPED_TRACE(model_name(m));
        // OSCM CO4 bits 2..0 "000", "011", "100", "101", "101", "110" (also without an
        // item); HIRCFS CO4 bit 3; FCPUS CO4 bits 6..4 = item (111 without one); VLVRS CO2
        // bits 6..4 "001", "010", "011", "100", "110", "111"; CO5 to CO7 derived from
        // the oscillator.
        taken_fields = [this](const std::vector<int>& c) {
            const int o = c[0], f = c[2];
            const bool mhz32 = c[1] == 0;
            const int oscm[] = {6, 0, 3, 4, 5, 5, 6}, lvr[] = {1, 2, 3, 4, 6, 7};
            EXPECT_EQ(field(4, 2, 0), oscm[o + 1]);
            EXPECT_EQ(field(4, 3, 3), c[1]);
            EXPECT_EQ(field(4, 6, 4), f < 0 ? 7 : f);
            EXPECT_EQ(field(2, 6, 4), lvr[c[3]]);
            const int co5[] = {0x1F, 0x18, 0x18, 0x01, 0x03, 0x04, 0x0C};
            EXPECT_EQ(copy(5), co5[o + 1]);
            bool low = false;  // the pair 0x17, 0x27 rather than 0x2F, 0x4F
            if (o == 0) low = !mhz32;
            if (o == 1) low = !mhz32 && f >= 0;
            if (o == 4) low = true;
            EXPECT_EQ(copy(6), o < 0 ? 0xFF : low ? 0x17 : 0x2F);
            EXPECT_EQ(copy(7), o < 0 ? 0xFF : low ? 0x27 : 0x4F);
        };
        walk(m,
             {{"OSCM", 6, {}, m == Model::QX63F0573}, {"HIRCFS", 0, {"HIRCFS_0", "HIRCFS_1"}},
              {"FCPUS", 6, {}, false, dividers}, {"VLVRS", 6}},
             kOk, rule);
    }
}

TEST_F(FlashGrid, FourByteFiveModelSetDividerAndLvr) {
    // FCPUS items 0..4: FHOSC/4 .. /64; LVRVS items 0..5: 3.2, 3.0, 2.7, 2.4, 2.0, 1.8 V.
    for (Model m : {Model::QX63F0513, Model::QX63F0573B, Model::QX1121B, Model::QX1171, Model::QX63F0578B}) {
        SCOPED_TRACE(model_name(m));
        walk(
            m, {{"FCPUS", 5, {}, true}, {"LVRVS", 6, {}, true}}, kOk,
            [](const std::vector<int>& c) {
                const int f = c[0], v = c[1];
                if (f == 0 && in(v, {4, 5})) return Expect::error(lvr_min("2.4"));
                if (f == 1 && v == 5) return Expect::error(lvr_min("2.0"));
                return Expect::pass();
            },
            {},
            [this](const std::vector<int>& c, bool taken) {
                if (!taken) return;
                // FCPUS "001" .. "101", no item 101; LVRVS "010" .. "111", no item 111
                EXPECT_EQ(field(2, 2, 0), c[0] < 0 ? 5 : c[0] + 1);
                EXPECT_EQ(field(2, 6, 4), c[1] < 0 ? 7 : c[1] + 2);
            });
    }
}

TEST_F(FlashGrid, Qx63f0678SetQx63f0506SetQx63f0673SetDividerAndLvr) {
    // FCPUS items 0..5: HIRC/64 .. HIRC/2; VLVRS items 0..3: 4.1, 2.7, 2.4, 2.0 V.
    for (Model m : {Model::QX63F0678, Model::QX1141, Model::QX63F0678B, Model::QX63F7138}) {
        SCOPED_TRACE(model_name(m));
        // VLVRS CO0 bits 6..4 "001", "100", "101", "110", nothing without an item; FCPUS
        // CO2 bits 2..0 "010" .. "111".
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {7, 1, 4, 5, 6};
            EXPECT_EQ(field(0, 6, 4), lvr[c[1] + 1]);
            EXPECT_EQ(field(2, 2, 0), c[0] + 2);
        };
        walk(m, {{"FCPUS", 6}, {"VLVRS", 4, {}, true}}, kOk, [](const std::vector<int>& c) {
            const int f = c[0], v = c[1];
            if (f == 5 && in(v, {1, 2, 3})) return Expect::error(lvr_min("4.1"));
            if (f == 4 && in(v, {2, 3})) return Expect::error(lvr_min("2.7"));
            return Expect::pass();
        });
    }
    // FCPUS items 0..5: FHOSC/64 .. FHOSC/2; HIRCFS_0 16 MHz, HIRCFS_1 32 MHz;
    // VLVRS items 0..3: 3.6, 2.7, 2.4, 2.0 V.
    for (Model m : {Model::QX63F0506, Model::QX1159B}) {
        SCOPED_TRACE(model_name(m));
        // HIRCFS CO2 bit 3; VLVRS CO2 bits 6..4 "010", "100", "101", "110"; FCPUS CO4 bits
        // 2..0 "010" .. "111".
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {2, 4, 5, 6};
            EXPECT_EQ(field(2, 3, 3), c[1]);
            EXPECT_EQ(field(2, 6, 4), lvr[c[2]]);
            EXPECT_EQ(field(4, 2, 0), c[0] + 2);
        };
        walk(m, {{"FCPUS", 6}, {"HIRCFS", 0, {"HIRCFS_0", "HIRCFS_1"}}, {"VLVRS", 4}}, kOk,
             [](const std::vector<int>& c) {
                 const int f = c[0], v = c[2];
                 const bool mhz32 = c[1] == 1;
                 if (f == 5 && mhz32)
                     return Expect::error("错误：当前配置 FCPU=FHOSC/2 HIRC=32M 不支持,请重新选择！详见用户手册 ");
                 if (f == 5 && !mhz32 && in(v, {2, 3})) return Expect::error(lvr_min("2.7"));
                 if (f == 4 && mhz32 && in(v, {2, 3})) return Expect::error(lvr_min("2.7"));
                 return Expect::pass();
             });
    }
    // FCPUS items 0..4: FHOSC/64 .. FHOSC/4; VLVRS items 0..2: 2.7, 2.0, 1.8 V.
    for (Model m : {Model::QX63F0673, Model::QX63F0673B}) {
        SCOPED_TRACE(model_name(m));
        // VLVRS CO2 bits 6..4 "100", "110", "111", nothing without an item; FCPUS CO4 bits
        // 2..0 "010" .. "110".
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {7, 4, 6, 7};
            EXPECT_EQ(field(2, 6, 4), lvr[c[1] + 1]);
            EXPECT_EQ(field(4, 2, 0), c[0] + 2);
        };
        walk(m, {{"FCPUS", 5}, {"VLVRS", 3, {}, true}}, kOk, [](const std::vector<int>& c) {
            const int f = c[0], v = c[1];
            if (in(f, {2, 3}) && v == 2) return Expect::error(lvr_min("2.0"));
            if (f == 4 && in(v, {1, 2})) return Expect::error(lvr_min("2.7"));
            return Expect::pass();
        });
    }
}

TEST_F(FlashGrid, EightyFiftyOneHircAgainstBors) {
    // FHS items 0..3: 16, 8, 2, 1 MHz; BORS items 0..3: 2.1, 2.5, 3.5, 4.1 V.
    for (Model m : {Model::QX28F4839, Model::QX28F4869, Model::QX28F0559, Model::QX28F0519}) {
        SCOPED_TRACE(model_name(m));
        walk(m, {{"FHS", 4}, {"BORS", 4, {}, true}}, kOk, [](const std::vector<int>& c) {
            if (c[0] == 0 && in(c[1], {0, 1})) return Expect::error("16M时，LVR禁止选择2.1V和2.5V，详见用户手册！");
            return Expect::pass();
        });
    }
    // Without a 16 MHz item and without the 2.1 V level there is nothing to refuse.
    walk(Model::QR28F4356, {{"FHS", 3}, {"BORS", 3}}, kOk, pass);
}

TEST_F(FlashGrid, Qx28f4889WarningsEndTheOk) {
    const Axis rstn{"RSTN", 0, {"RSTN_EN_0", "RSTN_EN_1"}};
    const Axis dbg{"DBG", 0, {"DBG_N_0", "DBG_N_1"}};
    const Axis wdt{"WDT", 0, {"WDT_EN_0", "WDT_EN_1"}};
    walk(Model::QX28F4889, {rstn, {"PWRC", 4}, dbg, wdt}, kOk, [](const std::vector<int>& c) {
        if (c[0] == 0 && in(c[1], {0, 1}))
            return Expect::stop_warning(
                "警告！RSTN复用功能关闭时，上电延时选择位必须选择10或11（即64ms及以上），详见用户手册！");
        if (c[2] == 0 && c[3] == 1) return Expect::stop_warning("警告！调试模式使能时，WDT使能位必须关闭，详见用户手册！");
        return Expect::pass();
    });
}

TEST_F(FlashGrid, BootLoaderSizeNoteOnTheBootTarget) {
    for (Model m : {Model::QX28F0939, Model::QX28F0939B, Model::QN28FXKW, Model::QN4597, Model::QX28F0549,
                    Model::QX9559, Model::QX28F4829}) {
        SCOPED_TRACE(model_name(m));
        walk(
            m, {{"BLSIZE", 0, {"BLSIZE_0", "BLSIZE_1"}}, Axis::check_box("MTP_MODE_Boot")}, kOk,
            [](const std::vector<int>& c) {
                if (c[0] == 0 && c[1] == 1)
                    return Expect::warning("注意：当BootLoader选择0K时，烧写模式勾选BootLoader无效。");
                return Expect::pass();
            },
            {},
            [](const std::vector<int>& c, bool) {
                // the boot loader is a target only with a 2 KiB boot area and its box ticked
                const bool boot = c[0] == 1 && c[1] == 1;
                EXPECT_EQ((target_byte() >> 2) & 1, boot ? 1 : 0);
                EXPECT_EQ(ws().info_message[3], boot ? "1" : "2");
                EXPECT_EQ(ws().targets.bootloader, boot);
            });
    }
}

TEST_F(FlashGrid, W553FormDividerAndLvr) {
    // FCPUS items 0..5: FHOSC/64 .. FHOSC/2; LVRVS items 0..3: 1.8, 2.0, 2.7, 3.2 V.
    // A divider list without an item leaves its field at 111, FHOSC/2, and is checked
    // as that divider.
    for (Model m : {Model::QX1489, Model::QX65F7185, Model::QX65F7135}) {
        SCOPED_TRACE(model_name(m));
        walk(
            m, {{"FCPUS", 6, {}, true}, {"LVRVS", 4}}, kOk,
            [](const std::vector<int>& c) {
                const int f = c[0] < 0 ? 5 : c[0], v = c[1];
                if (in(f, {3, 4}) && v == 0) return Expect::error(lvr_min("2.0"));
                if (f == 5 && in(v, {0, 1})) return Expect::error(lvr_min("2.7"));
                return Expect::pass();
            },
            {},
            [this](const std::vector<int>& c, bool taken) {
                if (!taken) return;
                // LVRVS "001", "010", "101", "111"; FCPUS item n writes n + 2
                const int lvr[] = {1, 2, 5, 7};
                EXPECT_EQ(field(0, 2, 0), lvr[c[1]]);
                EXPECT_EQ(field(2, 2, 0), c[0] < 0 ? 7 : c[0] + 2);
            });
    }
    walk(Model::W553, {{"FCPUS", 6}, {"LVRVS", 8}}, kOk, pass);
}

TEST_F(FlashGrid, Qx63f0336SetHircDividerAndLvr) {
    // HIRCFS items 0..3: 8, 4, 2, 1 MHz; FCPUS items 0..3: /2 .. /16; VLVRS items 0..2:
    // 2.4, 2.0, 1.8 V.
    for (Model m : {Model::QX63F0336, Model::QX63F0356, Model::QX4526}) {
        SCOPED_TRACE(model_name(m));
        // HIRCFS CO9 bits 3..2 and FCPUS CO8 bits 2..0 = item; VLVRS CO8 bits 6..4 "101",
        // "110", "111".
        taken_fields = [this](const std::vector<int>& c) {
            EXPECT_EQ(field(9, 3, 2), c[0]);
            EXPECT_EQ(field(8, 2, 0), c[1]);
            EXPECT_EQ(field(8, 6, 4), c[2] + 5);
        };
        walk(m, {{"HIRCFS", 4}, {"FCPUS", 4}, {"VLVRS", 3}}, kOk, [](const std::vector<int>& c) {
            if (c[0] == 0 && c[1] == 0 && c[2] == 2) return Expect::error(lvr_min("2.0"));
            return Expect::pass();
        });
    }
}

TEST_F(FlashGrid, Qx63f4823SetNamesTheLevelsLeft) {
    // FCPUS items 0..5: FHOSC/2 .. /64; LVRVS items 0..3: 4.1, 2.7, 2.0, 1.8 V.
    auto only = [](const char* levels) {
        return Expect::error(std::string("错误：当前配置下LVR仅支持") + levels + "V,请重新选择LVR或分频！详见用户手册");
    };
    for (Model m : {Model::QX63F4823, Model::QX63F4828, Model::QX9553}) {
        SCOPED_TRACE(model_name(m));
        walk(
            m, {{"FCPUS", 6}, {"LVRVS", 4, {}, true}}, kOk,
            [&](const std::vector<int>& c) {
                const int f = c[0], v = c[1];
                if (f == 0 && in(v, {1, 2, 3})) return only("4.1");
                if (f == 1 && in(v, {2, 3})) return only(R"(2.7\4.1)");
                if (in(f, {2, 3}) && v == 3) return only(R"(2.0\2.7\4.1)");
                return Expect::pass();
            },
            {},
            [this](const std::vector<int>& c, bool taken) {
                if (!taken) return;
                // FCPUS "000" .. "101"; LVRVS "001", "100", "110", "111", no item the last
                const int lvr[] = {7, 1, 4, 6, 7};
                EXPECT_EQ(field(2, 2, 0), c[0]);
                EXPECT_EQ(field(2, 6, 4), lvr[c[1] + 1]);
            });
    }
}

TEST_F(FlashGrid, Qx1102AdvisesAndQn1118Refuses) {
    // FCPUS items 0..6: FHOSC/4 .. /256; LVRVS items 0..13: 4.2 V down to 1.8 V
    // (item 7 is 2.7 V, item 13 is 1.8 V).
    // FCPUS CO6 bits 2..0 and LVRVS CO6 bits 7..4: item n writes n + 1.
    taken_fields = [this](const std::vector<int>& c) {
        EXPECT_EQ(field(6, 2, 0), c[0] + 1);
        EXPECT_EQ(field(6, 7, 4), c[1] + 1);
    };
    walk(Model::QX1102, {{"FCPUS", 7}, {"LVRVS", 14}}, kOk, [](const std::vector<int>& c) {
        const int f = c[0], v = c[1];
        if (f == 0 && v >= 8) return Expect::info("当前配置下LVR建议最低为2.7V，详见用户手册");
        if (in(f, {1, 2}) && v == 13) return Expect::info("当前配置下LVR建议最低为2.0V，详见用户手册");
        return Expect::pass();
    });
    // FCPUS items 0..3: FHOSC/2 .. /16; LVRVS items 0..2: 2.4, 2.0, 1.8 V.
    for (Model m : {Model::QN1118, Model::RHL54, Model::RHL57}) {
        SCOPED_TRACE(model_name(m));
        // FCPUS CO8 bits 2..0 = item; LVRVS CO8 bits 6..4 "100", "110", "111", and the last
        // item without a choice.
        taken_fields = [this](const std::vector<int>& c) {
            const int lvr[] = {7, 4, 6, 7};
            EXPECT_EQ(field(8, 2, 0), c[0]);
            EXPECT_EQ(field(8, 6, 4), lvr[c[1] + 1]);
        };
        walk(m, {{"FCPUS", 4}, {"LVRVS", 3, {}, true}}, kOk, [](const std::vector<int>& c) {
            if (c[0] == 0 && c[1] == 2) return Expect::error(lvr_min("2.0"));
            return Expect::pass();
        });
    }
}

} // namespace
