// The compatibility and calibration dialogs: bytes and calibration window from the
// user's choices, show from the slots, relabelled compatibility radios, and the
// agreement with the model's encoder.
#include "gui/option_roads.h"
#include "dialogs/compat/qx65p548_dialog.h"
#include "options/option_codecs.h"
#include "options/option_dispatch.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/modal_guard.h"
#include "tests/support/memory_map.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace dialog_testing;

namespace {

// Fixture for the QX65P548 dialog. The base setup runs first and the model is chosen after it, so
// every test here starts with QX65P548 selected. window() reads the six calibration-window bytes
// that OK writes at 0x7D0E of the image.
class Qx65p548 : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testing_support::select_model(Model::QX65P548);
    }
    // Copying the six bytes into an array lets one equality check against Case::win report all of
    // them at once.
    std::array<uint8_t, 6> window() const {
        std::array<uint8_t, 6> w{};
        for (int i = 0; i < 6; ++i) w[i] = ws().file_buf[0x7D0E + i];
        return w;
    }
};

// One golden row: the BORSEL, clock and WDT combo indices, the eleven radio object names clicked
// in that order, the eight option bytes expected in both the option area and its copy, and the
// six-byte calibration window.
struct Case {
    int bor, clk, wdt;
    const char *rst, *fcpu, *wdton, *osc, *prt, *rd, *smt, *cmp, *sel, *rotp, *od;
    std::array<uint8_t, 8> bytes;
    std::array<uint8_t, 6> win;
};

// Each row is checked twice: once through the dialog's OK, and once by running calc_cfg_QX65P548
// on the slots that OK left behind. Both paths must give the same bytes and the same window.
TEST_F(Qx65p548, GoldenBytesAndWindow) {
    // The first and third rows use clock items 0 and 4 but expect the same window, while the
    // second row expects another, so the window does not follow the clock index alone.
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
        // Filling the image with 0xFF first means any byte the dialog leaves alone reads 0xFF,
        // which the check over bytes 8 to 31 relies on.
        ws().file_buf.fill(0xFF);
        // The script is registered before option_command opens the dialog; script_done()
        // afterwards confirms that it ran to its end.
        on_modal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX65P548"));
            choose(w, "BORSEL", c.bor);
            choose(w, "qx65p58clk", c.clk);
            choose(w, "WDTSelect", c.wdt);
            // Radios are clicked one after another, so a later click in the same group would
            // override an earlier one; each row names one radio per option.
            for (const char* r : {c.rst, c.fcpu, c.wdton, c.osc, c.prt, c.rd, c.smt, c.cmp, c.sel, c.rotp, c.od})
                click(w, r);
            click(w, "OK");
        });
        // Opens the dialog through the option command; the script above acts on it and closes it
        // with OK.
        roads::option_command();
        ASSERT_TRUE(script_done());
        // area(i) and copy(i) are two separate places in the image, and OK must write identical
        // bytes to both.
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(area(i), c.bytes[i]) << "byte " << i;
            EXPECT_EQ(copy(i), c.bytes[i]) << "copy " << i;
        }
        // This model uses only eight option bytes, so the rest of the 32-byte area keeps the 0xFF
        // from the fill.
        for (int i = 8; i < 32; ++i) EXPECT_EQ(area(i), 0xFF) << i;
        EXPECT_EQ(window(), c.win);
        EXPECT_EQ(main.rom_row, 0x21A);

        // The encoder builds the same bytes and window from the slots the dialog wrote.
        ws().config_option.fill(0xFF);
        ws().file_buf.fill(0xFF);
        calc_cfg_QX65P548();
        // The encoder's option bytes land in config_option, while its window is still written into
        // the image at 0x7D0E.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ws().config_option[i], c.bytes[i]) << "encoder byte " << i;
        EXPECT_EQ(window(), c.win);
    }
}

// Checks the slot texts that OK stores for a few choices. BORSEL item 2 stores "2.0V", clock item
// 1 stores "8M", WDT item 1 stores "7", and the CompactFeeling radio stores cw "ON".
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
    // sec_message is written as "OFF" even though the script touches no control for it.
    EXPECT_EQ(ws().sec_message, "OFF");
}

// The slots are preset before the dialog opens, and the script checks which items and radios are
// shown for them. Cancel closes the dialog without writing anything.
TEST_F(Qx65p548, ShowFromSlotsAndDefaults) {
    auto& s = ws();
    s.lvrs_message = "2.2V";
    // A clock text that matches no item shows clock item 5, the last item.
    s.xt_message = "bogus";
    s.Fs_message = "6";
    s.cw_message = "ON";
    s.osc_message = "1";
    s.tadj_message = "10";
    s.divsel_message = "2";
    // "x" is no listed VDSEL value, yet the dialog still shows tbVDSEL1 checked.
    s.vdsel_message = "x";
    on_modal([&](QWidget* w) {
        // "2.2V" shows BORSEL item 3, "6" shows WDT item 2, and tadj "10" shows TEMP item 9.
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
        // The TEMP box exists on this dialog but is hidden for this model.
        EXPECT_FALSE(find<QWidget>(w, "TEMP")->isVisible());
        int captions = 0;  // "TEMP ADJ Select" goes with its box
        // Counting the matching labels makes the check fail if no caption has that text at all,
        // not only if a visible one does.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("TEMP ADJ Select")) {
                ++captions;
                EXPECT_FALSE(l->isVisible());
            }
        EXPECT_EQ(captions, 1);
        // The cancel button's object name is "cancle".
        click(w, "cancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_EQ(s.divsel_message, "2");  // the engineering slots are not written
}

// The compatibility radios take their captions from mode_yl and mode_fl only when mode_flag is
// exactly "YES". The lowercase "yes" and the empty text both keep the default captions, so the
// comparison is case-sensitive.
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
        // mode_yl and mode_fl hold the same texts in every row, so only the flag decides the
        // captions.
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

// ---- the successors: QX69P58, QX66P887, QXA305

// Opens a model's dialog through the option command with its memory map set, and
// reads the image back in the places these dialogs write.
class CompatDialog : public DialogTest {
protected:
    // Selects the model and lays out its memory map, which sets the option, copy and pin addresses
    // used below. The image is then filled with 0xFF so that untouched bytes read 0xFF.
    void use(Model m) {
        testing_support::select_model(m);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
    }
    // Reads n bytes starting at addr from the image, in order.
    std::vector<uint8_t> image(uint32_t addr, int n) const {
        std::vector<uint8_t> v;
        for (int i = 0; i < n; ++i) v.push_back(ws().file_buf[addr + static_cast<uint32_t>(i)]);
        return v;
    }
    // The option area starts at config_addr_start and the copy at config_pwaddr_start, both set by
    // lay_out_memory_map in use().
    std::vector<uint8_t> option_area(int n) const { return image(ws().config_addr_start, n); }
    std::vector<uint8_t> option_copy(int n) const { return image(ws().config_pwaddr_start, n); }
    // The model's encoder builds the same option copy from the slots the dialog wrote,
    // except for the bits in `ignore` (byte, mask) where the dialog writes its own bits.
    void expect_encoder_agrees(std::vector<std::pair<int, uint8_t>> ignore = {}) {
        // The dialog's copy is taken before the image is cleared for the encoder run.
        std::vector<uint8_t> dialog = option_copy(32);
        // The whole image is saved and put back afterwards, so that checks made after this call
        // still see what the dialog wrote.
        const auto image_before = ws().file_buf;
        ws().file_buf.fill(0xFF);
        ws().config_option.fill(0xFF);
        // show_config_byte encodes the current slots into a freshly cleared image, and its option
        // copy is read at the same address.
        show_config_byte();
        std::vector<uint8_t> encoded = option_copy(32);
        ws().file_buf = image_before;
        // OR-ing the mask into both sides forces those bits to 1 on each, so differences there
        // cannot fail the check. For example, {12, 0xFF} turns byte 12 into 0xFF in both vectors.
        for (auto [byte, mask] : ignore) {
            dialog[static_cast<size_t>(byte)] |= mask;
            encoded[static_cast<size_t>(byte)] |= mask;
        }
        EXPECT_EQ(encoded, dialog) << "encoder";
    }
    // Runs the dialog through the option command with the given actions, then OK.
    void run(const std::function<void(QWidget*)>& act, const char* ok = "OK") {
        on_modal([&](QWidget* w) {
            act(w);
            click(w, ok);
            if (w->isVisible()) {
                ADD_FAILURE() << "OK was refused";
                click(w, w->findChild<QWidget*>("btncancle") ? "btncancle" : "cancle");
            }
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
    ModalGuard guard;
};

using Bytes = std::vector<uint8_t>;

// The clock box of QX65P548 and QX69P58 and the FAS box of QX66P887 and QXA305
// can be typed into: a text that matches no item behaves exactly like the last
// item (option bits, slot text and calibration bytes alike).
TEST_F(CompatDialog, TypedClockTextBehavesLikeTheLastItem) {
    // Each row names a model, its editable combo box and the pointer-to-member of the slot that
    // box fills, so one loop can read either xt_message or Fsys_message.
    const struct {
        Model model;
        const char* list;
        std::string WorkingState::*slot;
    } kRows[] = {
        {Model::QX65P548, "qx65p58clk", &WorkingState::xt_message},
        {Model::QX69P58, "qx65p58clk", &WorkingState::xt_message},
        {Model::QX66P887, "FAS", &WorkingState::Fsys_message},
        {Model::QXA305, "FAS", &WorkingState::Fsys_message},
    };
    // The snapshot is taken once; each outcome restores it, so the three runs of a row start from
    // the same state.
    const optdlg::Snapshot start = optdlg::Snapshot::take();
    for (const auto& r : kRows) {
        SCOPED_TRACE(model_name(r.model));
        struct Result {
            Bytes area, copy, page;
            std::string slot;
        };
        // One dialog run. The box is first set to item 0, then the given action runs. The result
        // keeps the 32-byte option area, the 32-byte copy, 0x40 bytes at pin_addr_start and the
        // slot text.
        const auto outcome = [&](const std::function<void(QComboBox*)>& act) {
            start.restore();
            use(r.model);
            run([&](QWidget* w) {
                auto* box = find<QComboBox>(w, r.list);
                box->setCurrentIndex(0);  // shown as the first item before the user acts
                act(box);
            });
            return Result{option_area(32), option_copy(32), image(ws().pin_addr_start, 0x40), ws().*r.slot};
        };
        // The baseline: the box set to its last item.
        const Result last = outcome([](QComboBox* box) { box->setCurrentIndex(box->count() - 1); });
        // Types "12M", which is assumed to match no item, over the selected text so that it
        // replaces the whole entry.
        const Result typed = outcome([](QComboBox* box) {
            ASSERT_TRUE(box->isEditable());
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), "12M");
        });
        EXPECT_EQ(typed.area, last.area);
        EXPECT_EQ(typed.copy, last.copy);
        EXPECT_EQ(typed.page, last.page);
        EXPECT_EQ(typed.slot, last.slot);
        // The untouched box stays at item 0. Its slot must differ from the last item's, or the
        // typed-versus-last equality above would prove nothing.
        const Result first = outcome([](QComboBox*) {});
        EXPECT_NE(first.slot, last.slot);  // the last item is a choice of its own
    }
}

// The page index is chosen in every row but is expected to change nothing. osc is the osc_message
// expected after OK.
struct Qx69Case {
    int bor, clk, wdt, page;
    std::vector<const char*> radios;
    Bytes bytes;  // option bytes 0 to 7
    Bytes window;
    const char* osc;  // osc_message: OSCM00 "1", OSCM11 "2"
};

// QX69P58 rows. Every row expects the same four bytes at 0x7D06 and Fsys_message "5", while the
// option bytes, the window and osc_message vary with the choices.
TEST_F(CompatDialog, Qx69p58BytesDescriptorAndWindow) {
    const Qx69Case cases[] = {
        // every group at its first radio and every box at item 0
        {0, 0, 0, 0,
         {"RadbQX65P58rstOn", "QX65P58_4T", "RadbQX65P58wdtOn", "RadbQX65P58prtOn", "PortReadFromReg", "SMT_Enable",
          "CompactFeeling", "SMTSEL0", "ROTP0", "ODSEL0", "RESSEL0", "OSCM00"},
         {0x88, 0x0F, 0xFF, 0x06, 0xCA, 0x03, 0xFF, 0x06},
         {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}, "1"},
        // every group at its second radio and every box at its last item
        {7, 5, 3, 2,
         {"RadbQX65P58rstOff", "QX65P58_2T", "RadbQX65P58wdtOff", "RadbQX65P58prtOff", "PortReadFromPin",
          "SMT_Disable", "CompactEMC", "SMTSEL1", "ROTP1", "ODSEL1", "RESSEL1", "OSCM11"},
         {0x57, 0x14, 0xFF, 0x19, 0xFF, 0x1C, 0xFF, 0x00},
         {0x08, 0xF8, 0x08, 0xCE, 0x08, 0xE3}, "2"},
        {2, 1, 1, 1,
         {"RadbQX65P58rstOff", "QX65P58_4T", "RadbQX65P58wdtOn", "RadbQX65P58prtOn", "PortReadFromReg", "SMT_Enable",
          "CompactEMC", "SMTSEL1", "ROTP0", "ODSEL0", "RESSEL1", "OSCM00"},
         {0x92, 0x0E, 0xFF, 0x0A, 0xD2, 0x0A, 0xFF, 0x05},
         {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}, "1"},
    };
    for (const Qx69Case& c : cases) {
        use(Model::QX69P58);
        run([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX69P58"));
            EXPECT_EQ(find<QAbstractButton>(w, "SMTSEL1")->text(), QStringLiteral("1.7V/1.1V"));
            // PageSelect is hidden, yet choose() still sets its index below.
            EXPECT_FALSE(find<QWidget>(w, "PageSelect")->isVisible());
            choose(w, "BORSEL", c.bor);
            choose(w, "qx65p58clk", c.clk);
            choose(w, "WDTSelect", c.wdt);
            choose(w, "PageSelect", c.page);  // changes nothing
            for (const char* r : c.radios) click(w, r);
        });
        EXPECT_EQ(option_area(8), c.bytes);
        EXPECT_EQ(option_copy(8), c.bytes);
        // Beyond the eight option bytes, the area keeps 0xFF up to 32 bytes.
        EXPECT_EQ(option_area(32), [&] { Bytes b = c.bytes; b.resize(32, 0xFF); return b; }());
        EXPECT_EQ(image(0x7D06, 4), (Bytes{0x07, 0xFF, 0x80, 0x0D}));
        EXPECT_EQ(image(0x7D0E, 6), c.window);
        EXPECT_EQ(ws().Fsys_message, "5");
        EXPECT_EQ(ws().osc_message, c.osc);
        EXPECT_EQ(main.rom_row, 0x21A);
        // No bits are ignored here, so the encoder must reproduce all 32 bytes of the copy.
        expect_encoder_agrees();
    }
}

// Opens QX69P58 with preset slots. Fsys "2" shows PageSelect item 1, Fs "6" shows WDT item 2, lvrs
// "2.9V" shows BORSEL item 6, and osc "2" checks OSCM11.
TEST_F(CompatDialog, Qx69p58ShowsItsSlotsAndStoresThePageAgain) {
    use(Model::QX69P58);
    auto& s = ws();
    s.Fsys_message = "2";
    s.Fs_message = "6";
    s.osc_message = "2";
    s.LCD_message = "OFF";
    s.lvrs_message = "2.9V";
    s.divsel_message = "1";
    s.cw_message = "ON";
    run([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "PageSelect")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), 6);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 5);  // nothing stored: last item
        EXPECT_TRUE(checked(w, "OSCM11"));
        EXPECT_TRUE(checked(w, "RESSEL0"));
        EXPECT_TRUE(checked(w, "tbDIVSEL00"));
        EXPECT_TRUE(checked(w, "CompactFeeling"));
    });
    // After OK, Fsys_message holds "5" in place of the "2" it was opened with, while Fs_message
    // keeps "6".
    EXPECT_EQ(s.Fsys_message, "5");
    EXPECT_EQ(s.Fs_message, "6");
    // With no clock text stored, the last item was shown, and OK stores its text "455KHZ".
    EXPECT_EQ(s.xt_message, "455KHZ");
    EXPECT_EQ(option_area(8)[1] & 0x03, 0x01);  // WDT item 2: 3 - 2
}

// The relabelled radios take the mode_yl and mode_fl captions, yet CompactFeeling still stores cw
// "ON" and sets bit 0x04 of option byte 3.
TEST_F(CompatDialog, Qx69p58RelabelledCompatibilityRadiosKeepTheirBits) {
    use(Model::QX69P58);
    ws().mode_flag = "YES";
    ws().mode_yl = "甲";
    ws().mode_fl = "乙";
    run([&](QWidget* w) {
        EXPECT_EQ(find<QAbstractButton>(w, "CompactEMC")->text(), QStringLiteral("甲"));
        EXPECT_EQ(find<QAbstractButton>(w, "CompactFeeling")->text(), QStringLiteral("乙"));
        click(w, "CompactFeeling");
    });
    EXPECT_EQ(ws().cw_message, "ON");
    EXPECT_EQ(option_area(4)[3] & 0x04, 0x04);
}

struct Page8100Case {
    int page, pages, wdtsel, clk, vlvrs, isel, fas;
    std::vector<const char*> radios;
    Bytes bytes;  // option bytes 0 to 11
    Bytes page_bytes;  // 0x8D06, 0x8D07, 0x8D09
    Bytes window;
};

// One radio per group: kFirst887 takes the first radio of each group and kLast887 the second.
const std::vector<const char*> kFirst887 = {"RadbQX65P58wdtOff", "RadbQX65P58rstOn", "FOSCL0", "RadbQX65P58prtOn"};
const std::vector<const char*> kLast887 = {"RadbQX65P58wdtOn", "RadbQX65P58rstOff", "FOSCL1", "RadbQX65P58prtOff"};

// QX66P887 rows check 12 option bytes, three page bytes around 0x8D06, the window at 0x8D0E and
// rom_row 0x81A. The encoder must agree with every row.
TEST_F(CompatDialog, Qx66p887BytesPageBytesAndWindow) {
    const Page8100Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, kFirst887,
         {0xB7, 0xFF, 0xFF, 0xFF, 0x80, 0x02, 0xFF, 0xFF, 0xF2, 0xF8, 0x02, 0x60},
         {0x7F, 0xFF, 0x02},
         {0x09, 0xCC, 0x09, 0xBC, 0x09, 0xC4}},
        // the empty ninth clock item counts as item 7
        {2, 3, 7, 8, 15, 3, 5, kLast887,
         {0xE0, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xDD, 0xDD, 0xFF, 0x10},
         {0x1F, 0xFF, 0x0B},
         {0x08, 0xF9, 0x08, 0xCA, 0x08, 0xE3}},
        // "2次" with "第二次"; VLVRS item 9 = 1001 in bits 6, 4, 3, 2
        {1, 1, 5, 3, 9, 1, 2, {"RadbQX65P58wdtOffwhenStop", "RadbQX65P58rstOff", "FOSCL1", "RadbQX65P58prtOn"},
         {0xD3, 0xFF, 0xFF, 0xFF, 0x35, 0x67, 0xFF, 0xFF, 0xE7, 0xFA, 0x05, 0x40},
         {0x3F, 0xFF, 0x05},
         {0x09, 0xCC, 0x09, 0xBC, 0x09, 0xC4}},
    };
    for (const Page8100Case& c : cases) {
        use(Model::QX66P887);
        // These presets differ from what OK stores ("1", "1", "4"), so the checks after each run
        // show that the slots are rewritten.
        ws().lvd_message = "7";
        ws().smtsel_message = "2";
        ws().divsel_message = "1";
        run([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX66P887"));
            choose(w, "Page", c.page);
            choose(w, "Pages", c.pages);
            choose(w, "WDTSelect", c.wdtsel);
            choose(w, "qx65p58clk", c.clk);
            choose(w, "VLVRS", c.vlvrs);
            choose(w, "ISEL", c.isel);
            choose(w, "FAS", c.fas);
            for (const char* r : c.radios) click(w, r);
        });
        EXPECT_EQ(option_area(12), c.bytes);
        EXPECT_EQ(option_copy(12), c.bytes);
        // 0x8D06, 0x8D07 and 0x8D09 are compared against page_bytes, while 0x8D08 is checked apart
        // because it keeps the fill.
        EXPECT_EQ(image(0x8D06, 2), (Bytes{c.page_bytes[0], c.page_bytes[1]}));
        EXPECT_EQ(image(0x8D08, 1)[0], 0xFF);  // not written
        EXPECT_EQ(image(0x8D09, 1)[0], c.page_bytes[2]);
        EXPECT_EQ(image(0x8D0E, 6), c.window);
        // QX66P887 gives rom_row 0x81A, where QX65P548 and QX69P58 give 0x21A.
        EXPECT_EQ(main.rom_row, 0x81A);
        expect_encoder_agrees();
        // every OK rewrites these, whatever they held
        EXPECT_EQ(ws().lvd_message, "1");
        EXPECT_EQ(ws().smtsel_message, "1");
        EXPECT_EQ(ws().divsel_message, "4");
    }
    // the slots of the second case
    use(Model::QX66P887);
    run([&](QWidget* w) {
        choose(w, "qx65p58clk", 8);
        choose(w, "WDTSelect", 7);
        choose(w, "VLVRS", 15);
        choose(w, "FAS", 4);
        click(w, "RadbQX65P58wdtOn");
    });
    EXPECT_EQ(ws().xt_message, "62.5K");
    EXPECT_EQ(ws().Fs_message, "8");
    EXPECT_EQ(ws().lvrs_message, "1.2v");
    EXPECT_EQ(ws().wdt_message, "ON");
    EXPECT_EQ(ws().Fsys_message, "5");
    // sec, vdsel and rcsmt are filled even though no control for them was touched.
    EXPECT_EQ(ws().sec_message, "ON");
    EXPECT_EQ(ws().vdsel_message, "1");
    EXPECT_EQ(ws().rcsmt_message, "2");
}

// OK is refused for Page 0 with any Pages item other than 0, and for Page 1 with Pages item 2 or
// 3; Page 2 passes with any item. byte10 is the expected option byte 10 and passes the expected
// byte at 0x8D09. For example, Page 1 with Pages 1 gives 0x05 for both.
TEST_F(CompatDialog, Qx66p887PageChecks) {
    struct Row {
        int page, pages;
        const char* error;  // nullptr: the OK passes
        uint8_t byte10, passes;
    };
    const Row rows[] = {
        {0, 0, nullptr, 0x02, 0x02},
        {0, 1, "选择page 1次模式,仅支持第一次烧录", 0, 0},
        {0, 3, "选择page 1次模式,仅支持第一次烧录", 0, 0},
        {1, 1, nullptr, 0x05, 0x05},
        {1, 2, "选择page 2次模式,仅支持第一次、第二次烧录", 0, 0},
        {1, 3, "选择page 2次模式,仅支持第一次、第二次烧录", 0, 0},
        {2, 0, nullptr, 0xFF, 0x02},
        {2, 2, nullptr, 0xFF, 0x08},
        // Pages with no item stores its last item, and is judged as that item
        {0, -1, "选择page 1次模式,仅支持第一次烧录", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.page << "/" << r.pages);
        use(Model::QX66P887);
        // Clearing the recorded boxes means only this row's messages are counted.
        boxes.clear();
        // cw_message is saved so a refused OK can be shown to leave the slot as it was.
        const std::string cw_before = ws().cw_message;
        on_modal([&](QWidget* w) {
            choose(w, "Page", r.page);
            choose(w, "Pages", r.pages);
            click(w, "OK");
            // The dialog stays open exactly when the OK is refused.
            EXPECT_EQ(w->isVisible(), r.error != nullptr);
            if (w->isVisible()) click(w, "cancle");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        if (r.error) {
            // A refused OK shows exactly one box, of the error kind, with the page message.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
            EXPECT_EQ(boxes.shown[0].text, r.error);
            // a refused OK puts everything back as it was when the dialog opened
            EXPECT_EQ(option_area(1)[0], 0xFF);
            EXPECT_EQ(image(0x8D06, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
            EXPECT_EQ(ws().cw_message, cw_before);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(option_area(11)[10], r.byte10);
            EXPECT_EQ(image(0x8D09, 1)[0], r.passes);
        }
    }
}

// QX66P887 with preset slots. cw "2" shows Page item 1, osc "x" shows Pages item 3, Fs "5" shows
// WDT item 4, lvrs "2.0v" shows VLVRS item 7, odsel "1" shows ISEL item 0, Fsys "3" shows FAS item
// 2, and ofreq "ON" checks FOSCL0.
TEST_F(CompatDialog, Qx66p887ShowsItsSlots) {
    use(Model::QX66P887);
    auto& s = ws();
    s.cw_message = "2";
    s.osc_message = "x";
    s.wdt_message = "ON";
    s.Fs_message = "5";
    s.xt_message = "500K";
    s.lvrs_message = "2.0v";
    s.odsel_message = "1";
    s.Fsys_message = "3";
    s.ofreq_message = "ON";
    on_modal([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "Page")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "Pages")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 4);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 5);
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 7);
        EXPECT_EQ(find<QComboBox>(w, "ISEL")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 2);
        EXPECT_TRUE(checked(w, "RadbQX65P58wdtOn"));
        EXPECT_TRUE(checked(w, "FOSCL0"));
        EXPECT_TRUE(checked(w, "RadbQX65P58rstOff"));
        click(w, "cancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // Reopening with a wdt text it does not know checks the "off when stop" radio.
    s.wdt_message = "bogus";
    on_modal([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "RadbQX65P58wdtOffwhenStop"));
        click(w, "cancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

// QXA305 with every box at item 0 and the first radio of each group. OK writes 12 option bytes,
// followed by eight bad-point words that all default to 0xFFFF.
TEST_F(CompatDialog, Qxa305BytesAndBadPointWords) {
    use(Model::QXA305);
    run([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QXA305"));
        for (const char* n : {"Page", "Pages", "WDTSelect", "qx65p58clk", "VLVRS", "TEMP", "LDOCAL", "FAS"})
            choose(w, n, 0);
        for (const char* r : kFirst887) click(w, r);
        for (const char* r : {"tbVDSEL0", "SPDS_L", "rbDIVSEL00", "tbRCSMT0"}) click(w, r);
        EXPECT_EQ(find<QLineEdit>(w, "ERDAT3")->text(), QStringLiteral("0xffff"));
    }, "OK");
    Bytes want = {0xB7, 0xFF, 0xFF, 0xFF, 0x80, 0x02, 0xFF, 0x07, 0x84, 0xC0, 0x02, 0x60};
    want.resize(28, 0xFF);  // eight words 0xFFFF
    want.resize(32, 0xFF);
    EXPECT_EQ(option_area(32), want);
    EXPECT_EQ(option_copy(32), want);
    EXPECT_EQ(image(0x8D06, 2), (Bytes{0x7F, 0xFF}));
    EXPECT_EQ(image(0x8D0E, 6), (Bytes{0x09, 0xCC, 0x09, 0xBC, 0x09, 0xC4}));
    // On this model the option area starts at 0x8100.
    EXPECT_EQ(ws().config_addr_start, 0x8100);
    EXPECT_EQ(main.rom_row, 0x81A);
    // the encoder does not write the bad-point words
    expect_encoder_agrees({{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}, {16, 0xFF}, {17, 0xFF}, {18, 0xFF},
                           {19, 0xFF}, {20, 0xFF}, {21, 0xFF}, {22, 0xFF}, {23, 0xFF}, {24, 0xFF}, {25, 0xFF},
                           {26, 0xFF}, {27, 0xFF}});

    // 455K: byte 11 is 0x00 here
    use(Model::QXA305);
    run([&](QWidget* w) { choose(w, "FAS", 5); });
    EXPECT_EQ(option_area(12)[11], 0x00);
    // FAS item 5 gives the same window as the QX66P887 row that chose FAS item 5.
    EXPECT_EQ(image(0x8D0E, 6), (Bytes{0x08, 0xF9, 0x08, 0xCA, 0x08, 0xE3}));
}

// ERDAT1 accepts a hex value with a 0x, $ or X prefix (a leading space is allowed) or a decimal
// value, and stores it low byte first. Negative values and values above 0xFFFF give a plain box
// captioned "出错". Texts that are not numbers, including the unprefixed "FFFF" and the empty text,
// give an error box.
TEST_F(CompatDialog, Qxa305BadPointConversions) {
    struct Row {
        const char* text;
        int lo, hi;                 // stored bytes, when accepted
        msg::Kind kind;             // box, when refused
        const char* message;
    };
    const Row rows[] = {
        {"0x1234", 0x34, 0x12, {}, nullptr},
        {"$1234", 0x34, 0x12, {}, nullptr},
        {"1234", 0xD2, 0x04, {}, nullptr},
        {"-1", 0, 0, msg::Kind::Plain, "数值不能大于0xffff"},  // a negative number is out of range too
        {"-65536", 0, 0, msg::Kind::Plain, "数值不能大于0xffff"},
        {" X1f", 0x1F, 0x00, {}, nullptr},
        {"65535", 0xFF, 0xFF, {}, nullptr},
        {"0x10000", 0, 0, msg::Kind::Plain, "数值不能大于0xffff"},
        {"65536", 0, 0, msg::Kind::Plain, "数值不能大于0xffff"},
        {"FFFF", 0, 0, msg::Kind::Error, "'FFFF' is not a valid integer value"},
        {"", 0, 0, msg::Kind::Error, "'' is not a valid integer value"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        use(Model::QXA305);
        boxes.clear();
        on_modal([&](QWidget* w) {
            // ERADDR0's "0x0102" is expected at bytes 12 and 13, low byte first, in every accepted
            // row.
            type(w, "ERADDR0", "0x0102");
            type(w, "ERDAT1", QString::fromUtf8(r.text));
            // In refused rows this out-of-range value stays, yet only one box appears, carrying
            // ERDAT1's message.
            type(w, "ERADDR3", "0x10000");  // later edits are not reached when ERDAT1 fails
            if (!r.message) type(w, "ERADDR3", "0xffff");
            click(w, "OK");
            EXPECT_EQ(w->isVisible(), r.message != nullptr);
            // This dialog's cancel button is named "btncancle", not "cancle".
            if (w->isVisible()) click(w, "btncancle");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        if (r.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, r.kind);
            EXPECT_EQ(boxes.shown[0].text, r.message);
            if (r.kind == msg::Kind::Plain) { EXPECT_EQ(boxes.shown[0].caption, "出错"); }
            // A refused OK leaves the whole option area at 0xFF.
            EXPECT_EQ(option_area(32), Bytes(32, 0xFF));
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            const Bytes a = option_area(32);
            EXPECT_EQ(a[12], 0x02);
            EXPECT_EQ(a[13], 0x01);
            // Decimal "1234" is 0x04D2, so byte 18 holds 0xD2 and byte 19 holds 0x04.
            EXPECT_EQ(a[18], r.lo);
            EXPECT_EQ(a[19], r.hi);
            EXPECT_EQ(a[26], 0xFF);
        }
    }
}

// QXA305 with preset slots. sec "ON" still shows TEMPH unchecked, and OK stores sec "OFF" and tadj
// "32" whatever they held. LDOCAL, FAS and the radios follow their slots.
TEST_F(CompatDialog, Qxa305ShowsItsSlotsAndAlwaysClearsTemph) {
    use(Model::QXA305);
    auto& s = ws();
    s.sec_message = "ON";
    s.tadj_message = "40";
    s.vdsel_message = "1";
    s.lvd_message = "2";
    s.odsel_message = "2";
    s.divsel_message = "2";
    s.rcsmt_message = "2";
    s.Fsys_message = "9";
    run([&](QWidget* w) {
        EXPECT_FALSE(checked(w, "TEMPH"));
        // tadj "40" matches no TEMP item, so the box shows no selection, unlike QX65P548, where
        // "10" selected item 9.
        EXPECT_EQ(find<QComboBox>(w, "TEMP")->currentIndex(), -1);
        EXPECT_EQ(find<QComboBox>(w, "LDOCAL")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 5);
        EXPECT_TRUE(checked(w, "tbVDSEL1"));
        EXPECT_TRUE(checked(w, "SPDS_H"));
        EXPECT_TRUE(checked(w, "rbDIVSEL01"));
        EXPECT_TRUE(checked(w, "tbRCSMT0"));
        EXPECT_TRUE(find<QWidget>(w, "TEMP")->isVisible());
    });
    EXPECT_EQ(s.sec_message, "OFF");
    EXPECT_EQ(s.tadj_message, "32");
    const Bytes a = option_area(12);
    EXPECT_EQ(a[7], 0xFF);          // TEMP no item: 11111
    EXPECT_EQ(a[8], 0xFE);          // TEMPH 0, VDSEL 1, bit 2 kept, SPDS 1, LDOCAL 1111
    EXPECT_EQ(a[9], 0xCD);          // RCSMT 0, DIVSEL 01, FAS 101
}

} // namespace
