// Every registered option dialog, walked through the registry: it fits the screen,
// and its OK gives the same option bytes as its model's encoder for the same slots.
#include "options/option_dispatch.h"
#include "tests/dialogs/in_view.h"
#include "tests/dialogs/registered.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <set>

using namespace dialog_testing;

namespace {

// Where a dialog and its model's encoder are meant to differ: the dialog's routine
// and the encoder each follow their own description.
struct Allowed {
    const char* dialog;  // the dialog class; it holds for every model the class serves
    int byte;       // option byte (of the option copy)
    uint8_t mask;   // bits that may differ
    const char* why;
};
// The W553-form dialogs write fixed bytes from CO1 to CO15 that their encoders,
// writing bytes 0 and 2 (and 4) only, leave; the QX63F0336 set writes CO12 and CO13.
const char kW553Fixed[] = "the dialog writes the fixed bytes of its form, the encoder bytes 0 and 2 only";
// The 8051 flash dialogs that repeat CO22 in CO22..CO25.
const char kRepeat24[] = "the dialog repeats CO22 as CO22..CO25 (CO24 = NOT CO22), the encoder writes CO24 = 0x00";
const char kRepeat25[] = "the dialog repeats CO22 as CO22..CO25 (CO25 = CO22), the encoder writes CO25 = 0xFF";
const char k0336Fixed[] = "the dialog writes CO12 and CO13 as 0x00, the encoder leaves them";
const Allowed kAllowed[] = {
    {"TfrmCfgQX1192", 0, 0x0F, "the dialog clears CO0 bits 3-0, the encoder leaves them set"},
    {"TfrmCfgQX1192", 1, 0xF0, "the dialog clears CO1 bits 7-4, the encoder leaves them set"},
    {"TfrmCfgQX1192", 2, 0x0C, "the dialog clears CO2 bits 3-2, the encoder leaves them set"},
    {"TfrmCfgQX1192", 3, 0xFF, "the dialog writes CO3 as 0x00, the encoder as 0xFF"},
    {"TfrmCfgQX1133", 13, 0x03, "the dialog ANDs CO13 with 0xA4, the encoder with 0xA7"},
    {"TfrmCfgQX1133", 1, 0x1C, "FCPUS without an item: the dialog writes 111, the encoder's last arm 110"},
    {"TFrmCfgQX63P79", 3, 0x10, "the dialog clears byte 3 bit 4, the encoder leaves it set"},
    {"TfrmCfgQX1184", 14, 0xFF, "the hidden trim edits never reach CO14; the encoder ANDs page9_message into it"},
    {"TfrmCfgQX1193", 14, 0xFF, "the hidden trim edits never reach CO14; the encoder ANDs page9_message into it"},
    {"TFrmCfgQX28F0939", 24, 0xFF, kRepeat24},
    {"TFrmCfgQX28F0939", 25, 0xFF, kRepeat25},
    {"TFrmCfgQN28FXKW", 24, 0xFF, kRepeat24},
    {"TFrmCfgQN28FXKW", 25, 0xFF, kRepeat25},
    {"TFrmCfgQN4597", 24, 0xFF, kRepeat24},
    {"TFrmCfgQN4597", 25, 0xFF, kRepeat25},
    {"TFrmCfgQX28F0939B", 24, 0xFF, kRepeat24},
    {"TFrmCfgQX28F0939B", 25, 0xFF, kRepeat25},
    {"TFrmCfgQX28F0939B", 6, 0x07, "FSYS_FILS without an item: the dialog writes nothing (111), the encoder's last arm 100"},
    {"TFrmCfgQX28F0939B", 7, 0x07, "complement of CO6, whose FSYS_FILS bits differ as above"},
    {"TFrmCfgQX28F0549", 15, 0xFF, "the dialog stores the boot-loader protection byte twice (CO15 = CO14), the encoder leaves CO15"},
    {"TFrmCfgQX9559", 15, 0xFF, "the dialog stores the boot-loader protection byte twice (CO15 = CO14), the encoder leaves CO15"},
    {"TfrmCfgQX1489", 1, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 3, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 4, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 5, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 7, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 8, 0xE0, kW553Fixed},
    {"TfrmCfgQX1489", 9, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 10, 0xF4, kW553Fixed},
    {"TfrmCfgQX1489", 11, 0xFF, kW553Fixed},
    {"TfrmCfgQX1489", 12, 0xEC, kW553Fixed},
    {"TfrmCfgQX1489", 13, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 1, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 3, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 4, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 5, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 7, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 8, 0xE0, kW553Fixed},
    {"TfrmCfgQX65F7185", 9, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 10, 0xF4, kW553Fixed},
    {"TfrmCfgQX65F7185", 11, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7185", 12, 0xEC, kW553Fixed},
    {"TfrmCfgQX65F7185", 13, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 1, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 3, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 4, 0xFB, kW553Fixed},
    {"TfrmCfgQX65F7135", 5, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 7, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 8, 0xE0, kW553Fixed},
    {"TfrmCfgQX65F7135", 9, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 10, 0xF4, kW553Fixed},
    {"TfrmCfgQX65F7135", 11, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 12, 0xEC, kW553Fixed},
    {"TfrmCfgQX65F7135", 13, 0xFF, kW553Fixed},
    {"TfrmCfgQX65F7135", 15, 0xC0, "the dialog writes CO15 as 0x3F, the encoder leaves it"},
    {"TfrmCfgQX63F0336", 12, 0xFF, k0336Fixed},
    {"TfrmCfgQX63F0336", 13, 0xFF, k0336Fixed},
    {"TfrmCfgQX63F0356", 12, 0xFF, k0336Fixed},
    {"TfrmCfgQX63F0356", 13, 0xFF, k0336Fixed},
    {"TfrmCfgQX4526", 12, 0xFF, k0336Fixed},
    {"TfrmCfgQX4526", 13, 0xFF, k0336Fixed},
    {"TfrmCfgQX63F4823", 1, 0x10, "the dialog clears CO1 bits 7-3, the encoder keeps bit 4 set"},
    {"TfrmCfgQX63F4823", 4, 0x28, "the dialog writes CO4 as 0x17, the encoder as 0x3F"},
    {"TfrmCfgQX63F4823", 5, 0x20, "the dialog writes CO5 as 0x1F, the encoder as 0x3F"},
    {"TfrmCfgQX63F4828", 1, 0x10, "the dialog clears CO1 bits 7-3, the encoder keeps bit 4 set"},
    {"TfrmCfgQX63F4828", 4, 0x28, "the dialog writes CO4 as 0x17, the encoder as 0x3F"},
    {"TfrmCfgQX63F4828", 5, 0x20, "the dialog writes CO5 as 0x1F, the encoder as 0x3F"},
    {"TfrmCfgQX9553", 1, 0x10, "the dialog clears CO1 bits 7-3, the encoder keeps bit 4 set"},
    {"TfrmCfgQX9553", 4, 0x28, "the dialog writes CO4 as 0x17, the encoder as 0x3F"},
    {"TfrmCfgQX9553", 5, 0x20, "the dialog writes CO5 as 0x1F, the encoder as 0x3F"},
    {"TfrmCfgQX1102", 10, 0xF0, "the dialog writes CO10 as 0x0F, the encoder leaves it"},
    {"TfrmCfgQX1102", 11, 0xFF, "the dialog writes CO11 as 0x00, the encoder leaves it"},
    {"TfrmCfgQX1102", 13, 0xF0, "the dialog writes CO13 as 0x0F, the encoder leaves it"},
    {"TfrmCfgQX1102", 14, 0x80, "the dialog writes CO14 as 0x7F, the encoder leaves it"},
    {"TfrmCfgQX1102", 15, 0xE0, "the dialog writes CO15 as 0x1F, the encoder leaves it"},
    {"TfrmCfgQX1102", 16, 0x80, "the dialog writes CO16 as 0x7F, the encoder leaves it"},
    {"TfrmCfgQX1102", 17, 0xFF, "the dialog writes CO17 as 0x00, the encoder leaves it"},
    {"TfrmCfgQX1102", 18, 0x80, "the dialog writes CO18 as 0x7F, the encoder leaves it"},
    {"TfrmCfgQX1102", 19, 0xFF, "the dialog writes CO19 as 0x00, the encoder leaves it"},
    {"TfrmCfgQX1102", 20, 0x80, "the dialog writes CO20 as 0x7F, the encoder leaves it"},
    {"TfrmCfgQX1102", 21, 0xFF, "the dialog writes CO21 as 0x00, the encoder leaves it"},
    {"TFrmCfgQX66P087", 4, 0x07, "VDSEL, HMSEL and XTDRVB: the dialog writes its boxes into byte 4 bits 2-0, the encoder leaves 111"},
    {"TFrmCfgQX66P19", 4, 0x07, "VDSEL, HMSEL and XTDRVB: the dialog writes its boxes into byte 4 bits 2-0, the encoder leaves 111"},
    {"TfrmCfgQXA305", 11, 0x10, "FAS 455K: the dialog writes byte 11 as 0x00, the encoder as QX66P887's 0x10"},
    {"TfrmCfgQX1153", 15, 0x11, "the encoder also clears byte 15 bits 4 and 0 as fixed bits, the dialog only bit 7"},
    {"TfrmCfgQX65P7365", 2, 0x08, "no WDT radio checked: the dialog keeps byte 2 bit 3 at 1, the encoder clears it for any text but ON"},
    {"TfrmCfgQX65P7375", 2, 0x08, "no WDT radio checked: the dialog keeps byte 2 bit 3 at 1, the encoder clears it for any text but ON"},
    {"TfrmCfgQX65P7505", 1, 0xDA, "the dialog writes byte 1 as 0x25, the encoder leaves 0xFF"},
    {"TfrmCfgQX65P7505", 8, 0x07, "the dialog writes the oscillator's byte 8 bits 2-0, the encoder leaves 111"},
    {"TfrmCfgQX65P7515", 1, 0xDA, "the dialog writes byte 1 as 0x25, the encoder leaves 0xFF"},
    {"TfrmCfgQX65P7515", 8, 0x07, "the dialog writes the oscillator's byte 8 bits 2-0, the encoder leaves 111"},
    {"TfrmCfgQX65P7545", 3, 0x80, "the dialog clears byte 3 bit 7, the encoder does not write it"},
    {"TfrmCfgQX65P7545", 5, 0x40, "the dialog writes byte 5 as 0xBF, the encoder leaves 0xFF"},
    {"TfrmCfgQX65P7545", 7, 0xA0, "the dialog clears byte 7 bits 7 and 5, the encoder does not write them"},
    {"TfrmCfgQX65P7545", 9, 0x40, "the dialog clears byte 9 bit 6, the encoder does not write it"},
    {"TfrmCfgQX65P7395", 8, 0x10, "HIRCFS with no entry: the dialog leaves byte 8 bits 5-3 at 111, the encoder's other text gives 101"},
    {"TfrmCfgQX65P7325", 8, 0x10, "HIRCFS with no entry: the dialog leaves byte 8 bits 5-3 at 111, the encoder's other text gives 101"},
    {"TfrmCfgQX65P7305", 8, 0x10, "HIRCFS with no entry: the dialog leaves byte 8 bits 5-3 at 111, the encoder's other text gives 101"},
    {"TfrmCfgQX65P7325", 4, 0x01, "VLVRS with no entry: the dialog leaves byte 4 bits 2-0 at 111, the encoder's other text gives 110"},
    {"TfrmCfgQX65P7305", 4, 0x01, "VLVRS with no entry: the dialog leaves byte 4 bits 2-0 at 111, the encoder's other text gives 110"},
    {"TfrmCfgQX1198", 5, 0x0C, "the dialog writes IRDRV into CO5 bits 3-0, the encoder only bits 1-0"},
    {"TfrmCfgQX1198", 5, 0xC0, "the dialog clears CO5 bit 7, the encoder bit 6"},
    {"TfrmCfgQX1198", 7, 0xC0, "the dialog clears CO7 bit 6, the encoder bit 7"},
    {"TfrmCfgQX1170", 5, 0x0C, "the dialog writes IRDRV into CO5 bits 3-0, the encoder only bits 1-0"},
    {"TfrmCfgQX1170", 5, 0xC0, "the dialog clears CO5 bit 7, the encoder bit 6"},
    {"TfrmCfgQX1170", 7, 0xC0, "the dialog clears CO7 bit 6, the encoder bit 7"},
    {"TfrmCfgQX1144", 5, 0xC0, "the dialog clears CO5 bit 7, the encoder bit 6"},
    {"TfrmCfgQX1144", 7, 0xC0, "the dialog clears CO7 bit 6, the encoder bit 7"},
    {"TfrmCfgQX63P2895", 7, 0x80, "the encoder clears CO7 bit 7, the dialog leaves it set"},
    {"TfrmCfgQX63P2895", 9, 0x80, "the encoder clears CO9 bit 7, the dialog leaves it set"},
    {"TfrmCfgQX63P2895", 11, 0x40, "the encoder clears CO11 bit 6, the dialog leaves it set"},
    {"TfrmCfgQX63P2895", 13, 0x80, "the encoder clears CO13 bit 7, the dialog leaves it set"},
    {"TfrmCfgQX63P2895", 15, 0x40, "the encoder clears CO15 bit 6, the dialog leaves it set"},
    {"TfrmCfgQX62P0525", 3, 0x40, "the dialog clears CO3 bit 6, the encoder leaves it set"},
    {"TFrmCfgQX63P0383", 0, 0x08, "the dialog clears CO0 bit 3, the encoder leaves it set"},
    {"TFrmCfgQX63P2363", 7, 0x80, "the encoder clears CO7 bit 7, the dialog only bits 2-0"},
    {"TFrmCfgQX63T4863", 3, 0x08, "the encoder clears CO3 bits 3-2, the dialog only bit 2"},
    {"TFrmCfgQX63T4863", 12, 0x01, "the dialog clears CO12 bit 0 always, the encoder from cw_message (1 unless \"1\")"},
    {"TfrmCfgQX65P2865", 7, 0xE0, "the dialog clears CO7 bits 7-5, the encoder leaves them set"},
    {"TfrmCfgQX65P2865", 15, 0xC0, "bad-point word ERADDR0 (no slot): the dialog stores its high byte, the encoder knows no such field"},
    {"TfrmCfgQX65P2865", 17, 0xC0, "bad-point word ERDAT0 (no slot): the dialog stores its high byte, the encoder knows no such field"},
    {"TfrmCfgQX65P2865", 19, 0xC0, "bad-point word ERADDR1 (no slot): the dialog stores its high byte, the encoder knows no such field"},
    {"TfrmCfgQX65P2865", 21, 0xC0, "bad-point word ERDAT1 (no slot): the dialog stores its high byte, the encoder knows no such field"},
    {"TfrmCfgQX65P7315", 0, 0xF8, "the encoder puts the lock3_message trim into CO0 bits 7-3; the dialog has no such field"},
    {"TfrmCfgQX65P7315", 2, 0xFF, "the encoder puts the lock12_message trim into CO2; the dialog has no such field"},
    {"TfrmCfgQX65P7315", 6, 0x80, "the dialog clears CO6 bit 7, the encoder takes it from page4_message"},
    {"TfrmCfgQX65P7315", 8, 0xFF, "the encoder puts the page5_message trim into CO8; the dialog has no such field"},
    {"TfrmCfgQX65P7315", 10, 0xFF, "the encoder puts the page6_message trim into CO10; the dialog has no such field"},
    {"TFrmCfgQX63F0696", 4, 0x03, "VLVRS without an item: the dialog leaves CO4 bits 3-0 at 1111, the encoder's else code is 1100"},
    {"TFrmCfgQX63F0696", 5, 0x03, "complement of CO4 (VLVRS without an item)"},
    {"TFrmCfgQX63F0863", 2, 0x40, "the encoder clears CO2 bit 6, the dialog leaves it set"},
    {"TFrmCfgQX63F0863", 3, 0x40, "complement of CO2 bit 6"},
    {"TfrmCfgQX63F0543", 5, 0x1F, "CO5 bits 4-0 derived from OSCM by the dialog only; the encoder leaves them set"},
    {"TfrmCfgQX63F0543", 6, 0xFF, "CO6 derived from OSCM and HIRCFS by the dialog only; the encoder leaves 0xFF"},
    {"TfrmCfgQX63F0543", 7, 0xFF, "CO7 derived from OSCM and HIRCFS by the dialog only; the encoder leaves 0xFF"},
};

uint8_t allowed_mask(const std::string& dialog, int byte) {
    uint8_t mask = 0;
    for (const Allowed& a : kAllowed)
        if (a.dialog == dialog && a.byte == byte) mask |= a.mask;
    return mask;
}

using Registry = RegistryWalk;

TEST_F(Registry, EveryDialogFitsTheScreen) {
    const auto all = registered();
    ASSERT_FALSE(all.empty());
    std::set<std::string> seen;
    for (const Served& s : all) {
        if (!seen.insert(s.class_name).second) continue;
        SCOPED_TRACE(s.class_name);
        select(s.model);
        QSize size;
        std::vector<std::string> hidden;
        const bool opened = open(s.model, [&](QWidget* w) {
            size = w->size();
            hidden = out_of_view_on_any_page(w);
            QTest::mouseClick(button(w, QStringLiteral("取消")), Qt::LeftButton);
            if (w->isVisible()) w->close();
        });
        ASSERT_TRUE(opened);
        EXPECT_LE(size.width(), optdlg::kMaxDialogWidth) << s.class_name << " " << size.width() << " x " << size.height();
        EXPECT_LE(size.height(), optdlg::kMaxDialogHeight) << s.class_name << " " << size.width() << " x " << size.height();
        // Every control in view without scrolling.
        for (const std::string& h : hidden) ADD_FAILURE() << s.class_name << ": " << h;
    }
}

// The width a title bar needs to show a caption whole: the text in the bold title
// font and, beside it, 130 pixels for the window icon, the bar's margins and the
// minimize, maximize and close buttons (a window manager may draw them even where
// the dialog asks for none); no dialog opens wider than kMaxDialogWidth for it.
int caption_needs(const QWidget* w) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    constexpr int kBesideText = 130;
    return std::min(QFontMetrics(font).horizontalAdvance(w->windowTitle()) + kBesideText, optdlg::kMaxDialogWidth);
}

// Every dialog, for every model it serves, opens at least as wide as its caption
// needs: no title bar cuts the model's name.
TEST_F(Registry, EveryDialogIsAsWideAsItsCaption) {
    for (const Served& s : registered()) {
        SCOPED_TRACE(s.class_name + " / " + std::string(model_name(s.model)));
        select(s.model);
        QString title;
        int width = 0, needs = 0;
        ASSERT_TRUE(open(s.model, [&](QWidget* w) {
            title = w->windowTitle();
            width = w->width();
            needs = caption_needs(w);
            QTest::mouseClick(button(w, QStringLiteral("取消")), Qt::LeftButton);
            if (w->isVisible()) w->close();
        }));
        EXPECT_TRUE(title.startsWith(QStringLiteral("配置"))) << title.toStdString();
        EXPECT_GE(width, needs) << "caption '" << title.toStdString() << "'";
    }
}

// The differences name registered dialog classes.
TEST(RegistryAllowed, NamesRegisteredClasses) {
    std::set<std::string> names;
    for (const optdlg::DialogClass& c : optdlg::dialog_classes()) names.insert(std::string(c.name));
    for (const Allowed& a : kAllowed) EXPECT_EQ(names.count(a.dialog), 1u) << a.dialog;
}

// OK on the dialog as it opens, then the encoder from the slots the OK stored: both
// must place the same option copy, but for the listed differences.
TEST_F(Registry, DialogAndEncoderAgreeOnTheSameSlots) {
    for (const Served& s : registered()) {
        SCOPED_TRACE(s.class_name + " / " + std::string(model_name(s.model)));
        select(s.model);
        bool accepted = false;
        ASSERT_TRUE(open(s.model, [&](QWidget* w) {
            QTest::mouseClick(button(w, QStringLiteral("确定")), Qt::LeftButton);
            accepted = !w->isVisible();
            if (!accepted) QTest::mouseClick(button(w, QStringLiteral("取消")), Qt::LeftButton);
        }));
        if (!accepted) continue;  // a check refuses the dialog's defaults; the family tests cover it
        std::array<uint8_t, 32> by_dialog{};
        for (int i = 0; i < 32; ++i) by_dialog[static_cast<size_t>(i)] = copy(i);
        ws().file_buf.fill(0xFF);
        show_config_byte();
        for (int i = 0; i < 32; ++i) {
            const uint8_t mask = static_cast<uint8_t>(~allowed_mask(s.class_name, i));
            EXPECT_EQ(by_dialog[static_cast<size_t>(i)] & mask, copy(i) & mask) << "option byte " << i;
        }
    }
}

} // namespace
