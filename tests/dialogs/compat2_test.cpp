// The oscillator-mode, named-option and compatibility-switch dialogs: option bytes,
// slot texts and parameter-page bytes from the user's choices, show from the slots,
// the checks, and the roads that open them.
#include "catalogue/password_check.h"
#include "gui/option_roads.h"
#include "options/option_dispatch.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/modal_guard.h"
#include "tests/support/memory_map.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <fstream>

using namespace dialog_testing;

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture for these dialog tests. Each test calls use() to pick a model and blank the image. It
// queues a script with on_modal that acts on the modal dialog, then opens the dialog through a
// road. Afterwards it reads the option bytes back from file_buf and the slot texts back from ws().
class Compat2 : public DialogTest {
protected:
    // Refilling file_buf with 0xFF comes after the model and memory-map steps, so the image starts
    // all 0xFF whatever those steps left. Any byte a dialog does not write therefore reads 0xFF,
    // which is what padded() and the Bytes(n, 0xFF) checks rely on. The slot texts in ws() are not
    // touched here, so a slot written by one OK survives the next use().
    void use(Model m) {
        testing_support::select_model(m);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
    }
    // Copies n bytes starting at addr one by one. There is no bounds check, so the caller keeps
    // addr + n within file_buf; every call here reads at most 32 bytes from a mapped address.
    Bytes image(uint32_t addr, int n) const {
        Bytes v;
        for (int i = 0; i < n; ++i) v.push_back(ws().file_buf[addr + static_cast<uint32_t>(i)]);
        return v;
    }
    // The dialogs write the option bytes to two places, the area at config_addr_start and the copy
    // at config_pwaddr_start. The byte tests expect both to hold the same bytes after OK.
    Bytes option_area(int n) const { return image(ws().config_addr_start, n); }
    Bytes option_copy(int n) const { return image(ws().config_pwaddr_start, n); }
    // Takes b by value and grows it to n with 0xFF, matching the blank image. For example, a
    // 9-byte expectation becomes 32 bytes: the 9 given, then 23 bytes of 0xFF. A longer b would be
    // cut to n.
    static Bytes padded(Bytes b, size_t n = 32) {
        b.resize(n, 0xFF);
        return b;
    }
    // The model's encoder builds the same option copy from the slots the dialog wrote,
    // except for the bits in `ignore` (byte, mask) where the dialog writes its own bits.
    void expect_encoder_agrees(std::vector<std::pair<int, uint8_t>> ignore = {}) {
        // Snapshot of the copy that the dialog just wrote, taken before the image is blanked for
        // the encoder run.
        Bytes dialog = option_copy(32);
        // The whole image is saved here and put back at the end, so checks later in the same test
        // still see the dialog's bytes and not the encoder's.
        const auto image_before = ws().file_buf;
        ws().file_buf.fill(0xFF);
        // config_option is blanked as well, so the encoder starts from the same all-0xFF state as
        // a freshly used image.
        ws().config_option.fill(0xFF);
        // Encodes from the slot texts alone, so any bit that the encoder reads differently from
        // the dialog shows up as a mismatch below.
        show_config_byte();
        Bytes encoded = option_copy(32);
        ws().file_buf = image_before;
        // Sets the ignored bits to 1 on both sides so they cannot differ. For example, with {8,
        // 0x07}, a dialog byte 0xE0 and an encoder byte 0xE7 both become 0xE7, while bits 7..3 are
        // still compared.
        for (auto [byte, mask] : ignore) {
            dialog[static_cast<size_t>(byte)] |= mask;
            encoded[static_cast<size_t>(byte)] |= mask;
        }
        EXPECT_EQ(encoded, dialog) << "encoder";
    }
    // Runs the dialog through the option command: the actions, then OK, which must pass.
    void run(const std::function<void(QWidget*)>& act, const char* ok = "ButtonQX35P64Ok",
             const char* cancel = "ButtonQX35P64CANCLE") {
        // The script runs inside the modal dialog that option_command opens. The script must close
        // the dialog itself, or the modal loop never returns.
        on_modal([&](QWidget* w) {
            act(w);
            click(w, ok);
            // A dialog that is still visible after the OK click has refused it. Pressing cancel
            // then closes the dialog, so the test reports a failure instead of hanging.
            if (w->isVisible()) {
                ADD_FAILURE() << "OK was refused";
                click(w, cancel);
            }
        });
        // Opens the dialog through the option-command road; on_modal must already hold the script
        // at this point.
        roads::option_command();
        // script_done is false if a queued script never ran, for example when no dialog opened.
        // ASSERT stops the test before it reads bytes that no OK wrote.
        ASSERT_TRUE(script_done());
    }
    // Runs the dialog and presses OK, expecting a refusal; then cancels.
    void refused(const std::function<void(QWidget*)>& act, const char* ok, const char* cancel) {
        on_modal([&](QWidget* w) {
            act(w);
            click(w, ok);
            EXPECT_TRUE(w->isVisible()) << "OK was not refused";
            if (w->isVisible()) click(w, cancel);
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
    // Applies the combo choices in list order. Item index -1 is used throughout to leave a list
    // with no item.
    void choose_all(QWidget* w, const std::vector<std::pair<const char*, int>>& items) {
        for (auto [name, i] : items) choose(w, name, i);
    }
    void click_all(QWidget* w, const std::vector<const char*>& radios) {
        for (const char* r : radios) click(w, r);
    }
    // Member of the fixture, so it exists for the whole of each test.
    ModalGuard guard;
};

// ---- oscillator-mode dialogs

const std::vector<const char*> k7575First = {"rbMCLRE0", "rbFCPU0", "rbwdtOff", "rbCP0", "rbDRVS1",
                                             "PortReadFromReg", "SMT_Enable", "rbMCU0", "rbSMTSEL0", "rbODSEL0",
                                             "rbRESSEL0"};
// Holds the other radio of each pair in k7575First, in the same order, so the two cases between
// them set both states of every switch.
const std::vector<const char*> k7575Second = {"rbMCLRE1", "rbFCPU1", "rbwdtOn", "rbCP1", "rbDRVS0",
                                              "PortReadFromPin", "SMT_Disable", "rbMCU1", "rbSMTSEL1", "rbODSEL1",
                                              "rbRESSEL1"};

// Checks the bytes written by the QX65P7575 dialog for three groups of choices. It also checks
// that QX4589, which opens the same dialog after a password, differs only in byte 8.
TEST_F(Compat2, Qx65p7575Bytes) {
    struct Case {
        Model model;
        std::vector<const char*> radios;
        int vlvr, wdt, oscm, fas;
        Bytes bytes;
    };
    const Case cases[] = {
        {Model::QX65P7575, k7575First, 0, 0, 0, 0, {0xF5, 0xFF, 0xE0, 0xCE, 0xFF, 0xFF, 0x0B, 0xD8, 0xF8}},
        {Model::QX4589, k7575First, 0, 0, 0, 0, {0xF5, 0xFF, 0xE0, 0xCE, 0xFF, 0xFF, 0x0B, 0xD8, 0xB8}},
        // second radios; last items: 64 divider 001, FAS 455K clears bit 5
        {Model::QX65P7575, k7575Second, 15, 7, 10, 5, {0xF5, 0xFF, 0x3F, 0xF1, 0xFF, 0xFF, 0xF4, 0xFE, 0xDD}},
        // internal low-frequency RC: byte 2 bits 7..5 011, byte 6 bits 6 and 0 set
        {Model::QX65P7575, k7575First, 5, 3, 2, 3, {0xF5, 0xFF, 0x65, 0xC8, 0xFF, 0xFF, 0x4B, 0xDA, 0xFB}},
    };
    // The scope trace names the model, so a failure shows which case it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(model_name(c.model));
        use(c.model);
        // QX4589 opens the option dialog only behind the password dialog. The password record is
        // written to Udate_CM.ini in file_path, and a first script types the password into that
        // dialog.
        if (c.model == Model::QX4589) {
            // through the password lock
            std::ofstream(ws().file_path + "Udate_CM.ini")
                << "[Encryption]\r\nPassword_Hash=" << lock::make_record("pw", "0011") << "\r\n";
            on_modal([&](QWidget* w) {
                QTest::keyClicks(find<QLineEdit>(w, "edPassword"), "pw");
                // pressed after this action returns, so that the script can answer
                // the option dialog that the press opens
                QTimer::singleShot(0, w, [w] { click(w, "btOK"); });
            });
        }
        run([&](QWidget* w) {
            // The title is "配置 " followed by the model's slot text, so one check covers both
            // models that share this dialog.
            EXPECT_EQ(w->windowTitle(), QString::fromStdString("配置 " + slot(c.model)));
            // Combo choices come before the radios in this test, as choose_all and click_all are
            // called in this order.
            choose_all(w, {{"cbbVLVR", c.vlvr}, {"WDTSelect", c.wdt}, {"OSCM", c.oscm}, {"FAS", c.fas}});
            click_all(w, c.radios);
        });
        EXPECT_EQ(option_area(32), padded(c.bytes));
        EXPECT_EQ(option_copy(32), padded(c.bytes));
        // These 6 bytes stay 0xFF: this dialog writes no window. The QX65P7505, QX65P7515 and
        // QX65P7545 tests expect bytes here instead.
        EXPECT_EQ(image(0x7D0E, 6), Bytes(6, 0xFF));  // no window
        // 0x7D22 also stays 0xFF, unlike in the QX65P7505 tests, where it receives 0x00 or 0x01.
        EXPECT_EQ(image(0x7D22, 1)[0], 0xFF);       // no calibration mode
        // The OK also moves the main window's ROM row to the fixed value 0x21A.
        EXPECT_EQ(main.rom_row, 0x21A);
        expect_encoder_agrees();
    }
}

// Checks which item each QX65P7575 list shows from its slot, and which slots OK rewrites. It then
// runs all eleven oscillator items round trip.
TEST_F(Compat2, Qx65p7575SlotsAndShow) {
    use(Model::QX65P7575);
    auto& s = ws();
    // The existing comment holds: there is no item "5", so OSCM opens at item 0. The OK then
    // rewrites the slot as "1", the text of item 0.
    s.osc_message = "5";  // never written by this dialog: opens item 0
    s.lvrs_message = "2.0v";
    s.lvr_message = "1";
    s.ofreq_message = "OFF";
    s.p12f_message = "x";
    s.lock_message[1] = "3";
    run([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "OSCM")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "cbbVLVR")->currentIndex(), 10);
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 7);
        EXPECT_TRUE(checked(w, "rbDRVS0"));
        EXPECT_TRUE(checked(w, "SMT_Disable"));
        EXPECT_TRUE(checked(w, "PortReadFromPin"));
        EXPECT_TRUE(checked(w, "rbwdtOn"));
    });
    // The OK stores item 0's text. lvrs_message and lock_message[1] below keep their preset texts,
    // while Fs_message is rewritten as "1".
    EXPECT_EQ(s.osc_message, "1");
    EXPECT_EQ(s.lvrs_message, "2.0v");
    EXPECT_EQ(s.lock_message[1], "3");
    EXPECT_EQ(s.Fs_message, "1");

    // the oscillator texts skip "5"
    const char* texts[] = {"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "12"};
    // Each pass writes one item and then reopens the dialog. use() blanks the image but keeps the
    // slots, so the reopened dialog shows from the slot the OK just wrote. For example, i = 4
    // writes "6", and the dialog reopens at item 4.
    for (int i = 0; i < 11; ++i) {
        use(Model::QX65P7575);
        run([&](QWidget* w) { choose(w, "OSCM", i); });
        EXPECT_EQ(s.osc_message, texts[i]);
        use(Model::QX65P7575);
        // The reopen is scripted by hand because it must end with cancel, which run() would count
        // as a failure.
        on_modal([&](QWidget* w) {
            EXPECT_EQ(find<QComboBox>(w, "OSCM")->currentIndex(), i);
            click(w, "ButtonQX35P64CANCLE");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// The first radio of each switch of the QX65P7505 and QX65P7515 dialog. Every case of the next
// test clicks all of them.
const std::vector<const char*> k7505First = {"rbMODE0", "rbMCLRE0", "rbFCPU0", "rbwdtOff", "rbCP0", "ROTP0",
                                             "rbDRVS1", "PortReadFromReg", "SMT_Enable", "rbMCU0", "rbSMTSEL0",
                                             "fil0", "rbODSEL0", "rbRESSEL0", "LVRPD0", "LOADS0"};

// QX65P7505 and QX65P7515 share these bytes except in the cases that differ on byte 8. The test
// also checks the 6-byte window at 0x7D0E and the mode byte at 0x7D22, both of which these dialogs
// write.
TEST_F(Compat2, Qx65p7505And7515Bytes) {
    struct Case {
        Model model;
        int oscm, fintosc;
        Bytes bytes;
        Bytes window;
        uint8_t mode;
    };
    // The window most cases expect. Only the case with FINTOSC item 5 writes different bytes here.
    const Bytes w16 = {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2};
    const Case cases[] = {
        {Model::QX65P7505, 0, 0, {0xFD, 0x25, 0x08, 0xCE, 0xFF, 0xFF, 0x0A, 0xD8, 0xE0}, w16, 0x00},
        {Model::QX65P7515, 0, 0, {0xFD, 0x25, 0x08, 0xCE, 0xFF, 0xFF, 0x0A, 0xD8, 0xE0}, w16, 0x00},
        {Model::QX65P7505, 0, 5, {0xFD, 0x25, 0xA8, 0xCE, 0xFF, 0xFF, 0x0A, 0xD8, 0xE0},
         {0x04, 0x7C, 0x04, 0x68, 0x04, 0x72}, 0x00},
        // the HIRC-with-RTC mode: the one cell where the two differ
        {Model::QX65P7505, 6, 1, {0xFD, 0x25, 0x28, 0xCE, 0xFF, 0xFF, 0x0A, 0xDB, 0xE0}, w16, 0x01},
        {Model::QX65P7515, 6, 1, {0xFD, 0x25, 0x28, 0xCE, 0xFF, 0xFF, 0x0A, 0xDB, 0xE7}, w16, 0x01},
        {Model::QX65P7515, 7, 2, {0xFD, 0x25, 0x48, 0xCE, 0xFF, 0xFF, 0x0A, 0xD5, 0xE1}, w16, 0x00},
        {Model::QX65P7505, 8, 4, {0xFD, 0x25, 0x88, 0xCE, 0xFF, 0xFF, 0x0A, 0xDF, 0xE7}, w16, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << model_name(c.model) << " OSCM " << c.oscm);
        use(c.model);
        // 0x55 is neither 0x00 nor 0x01, so either expected mode value proves that the dialog
        // wrote 0x7D22.
        ws().file_buf[0x7D22] = 0x55;
        run([&](QWidget* w) {
            choose_all(w, {{"cbbVLVR", 0}, {"FINTOSC", c.fintosc}, {"WDTSelect", 0}, {"OSCM", c.oscm}});
            click_all(w, k7505First);
        });
        EXPECT_EQ(option_area(32), padded(c.bytes));
        EXPECT_EQ(option_copy(32), padded(c.bytes));
        // The window follows FINTOSC here: item 5 changes all three even-indexed bytes.
        EXPECT_EQ(image(0x7D0E, 6), c.window);
        EXPECT_EQ(image(0x7D22, 1)[0], c.mode);
        // the encoder writes neither byte 1 nor byte 7 bit 3 nor byte 8 bits 2..0
        expect_encoder_agrees({{1, 0xFF}, {7, 0x08}, {8, 0x07}});
    }
}

// Checks the slot texts that one OK writes, then opens the dialog from slot texts that match no
// item, or that pick other items.
TEST_F(Compat2, Qx65p7505SlotTextsAndShow) {
    use(Model::QX65P7505);
    auto& s = ws();
    run([&](QWidget* w) {
        choose_all(w, {{"cbbVLVR", 2}, {"FINTOSC", 3}, {"OSCM", 4}});
        click_all(w, {"rbMODE1", "fil0", "rbDRVS0", "SMT_Disable"});
    });
    EXPECT_EQ(s.lvrs_message, "3.2v");  // not the 1.8V the item shows
    EXPECT_EQ(s.pl_message, "10");
    EXPECT_EQ(s.osc_message, "5");
    EXPECT_EQ(s.cw_message, "2");
    EXPECT_EQ(s.lvd_message, "ON");
    EXPECT_EQ(s.lvr_message, "1");
    EXPECT_EQ(s.ofreq_message, "OFF");

    // Second half: a VLVR text that matches no item, a mode flag of "YES" and two mode texts. The
    // mode texts become the labels of the two MCU radios.
    use(Model::QX65P7505);
    s.lvrs_message = "1.8V";  // no item has this text
    s.pl_message = "7";
    s.cw_message = "9";
    s.osc_message = "9";
    s.mode_flag = "YES";
    s.mode_yl = "甲";
    s.mode_fl = "乙";
    run([&](QWidget* w) {
        // No item has the text "1.8V", so the list opens with no current item.
        EXPECT_EQ(find<QComboBox>(w, "cbbVLVR")->currentIndex(), -1);
        EXPECT_EQ(find<QComboBox>(w, "FINTOSC")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "OSCM")->currentIndex(), 8);
        EXPECT_TRUE(checked(w, "rbMODE2"));
        EXPECT_EQ(find<QAbstractButton>(w, "rbMCU0")->text(), QStringLiteral("甲"));
        EXPECT_EQ(find<QAbstractButton>(w, "rbMCU1")->text(), QStringLiteral("乙"));
        click(w, "rbMCU0");
    });
    // VLVR with no item writes bits 2..0 of byte 2 as 111.
    EXPECT_EQ(option_area(3)[2] & 0x07, 0x07);  // no VLVR item: 111
    EXPECT_EQ(s.Fsys_message, "1");
    // With rbMCU0 clicked, bit 4 of byte 6 is written as 0.
    EXPECT_EQ(option_area(7)[6] & 0x10, 0x00);
}

// The first radio of each switch of the QX65P7545 dialog, plus SPDS1 and RCOUT1. Every case of the
// next test clicks all of them.
const std::vector<const char*> k7545First = {"rbMODE0", "rbCP0", "ROTP0", "LVRPD0", "SPDS1", "rbRESSEL0",
                                             "rbwdtOff", "rbMCLRE0", "rbMCU0", "PortReadFromReg", "SMT_Enable",
                                             "rbSMTSEL0", "P0SEL0", "P0RES0", "LOADS0", "rbODSEL0", "fil0",
                                             "rbFCPU0", "RCOUT1"};

// Five oscillator, FAS and FINTOSC combinations of the QX65P7545 dialog. Each case is checked
// against its option bytes, window and mode byte, then against the encoder.
TEST_F(Compat2, Qx65p7545Bytes) {
    struct Case {
        int oscm, fas, fintosc;
        Bytes bytes;
        Bytes window;
        uint8_t mode;
    };
    const Bytes w16 = {0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2};
    const Case cases[] = {
        {0, 0, 0, {0xFD, 0xA5, 0xD8, 0x4F, 0xFF, 0xBF, 0x80, 0x40, 0x00, 0xB0}, w16, 0x00},
        {0, 5, 0, {0xFD, 0xA5, 0x58, 0x4F, 0xFF, 0xBF, 0x80, 0x40, 0x28, 0xB0}, {0x08, 0xF7, 0x08, 0xCF, 0x08, 0xE3}, 0},
        {6, 1, 5, {0xFD, 0xA5, 0xD8, 0x4F, 0xFF, 0xBF, 0x80, 0x40, 0x4B, 0xB1}, w16, 0x01},
        {8, 2, 7, {0xFD, 0xA5, 0xC8, 0x5F, 0xFF, 0xBF, 0x80, 0x40, 0xD5, 0xB1}, w16, 0x00},
        {9, 4, 3, {0xFD, 0xA5, 0x58, 0x7F, 0xFF, 0xBF, 0x80, 0x40, 0xE7, 0xB0}, w16, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OSCM " << c.oscm);
        use(Model::QX65P7545);
        run([&](QWidget* w) {
            // The compatibility box opens cleared from a fresh slot state, so these bytes are the
            // dialog's own mode.
            EXPECT_FALSE(checked(w, "cp7565CheckBox"));
            choose_all(w, {{"WDTSelect", 0}, {"cbbVLVR", 0}, {"OSCM", c.oscm}, {"FAS", c.fas}, {"FINTOSC", c.fintosc}});
            click_all(w, k7545First);
        });
        EXPECT_EQ(option_area(32), padded(c.bytes));
        EXPECT_EQ(option_copy(32), padded(c.bytes));
        EXPECT_EQ(image(0x7D0E, 6), c.window);
        EXPECT_EQ(image(0x7D22, 1)[0], c.mode);
        // the encoder leaves byte 3 bit 7, byte 5, byte 6 bit 7, byte 7 bits 7 and 5 and byte 9 bit 6 at 1;
        // for the HIRC-with-RTC mode it writes byte 3 bits 5..3 = 111 where this dialog writes 001
        std::vector<std::pair<int, uint8_t>> ignore = {{3, 0x80}, {5, 0xFF}, {6, 0x80}, {7, 0xA0}, {9, 0x40}};
        // Only OSCM item 6 needs the extra mask. Byte 3 bits 5..3 then take part in the comparison
        // for every other case.
        if (c.oscm == 6) ignore.push_back({3, 0x38});
        expect_encoder_agrees(ignore);
    }
}

// Ticking the compatibility box locks a set of controls and forces FAS. The OK then writes the
// slot texts listed below.
TEST_F(Compat2, Qx65p7545CompatibilityLock) {
    use(Model::QX65P7545);
    ws().chip_names[static_cast<size_t>(Model::QX65P58)] = "QX65P58X";
    auto& s = ws();
    run([&](QWidget* w) {
        auto* box = find<QCheckBox>(w, "cp7565CheckBox");
        EXPECT_EQ(box->text(), QStringLiteral("兼容QX65P58X选项"));
        choose(w, "FAS", 5);
        click_all(w, {"rbMODE2", "LVRPD0", "rbSMTSEL1", "P0SEL0", "LOADS0", "RCOUT0", "ROTP0", "SPDS1",
                      "rbODSEL0", "rbRESSEL1", "fil0", "P0RES0"});
        // Once ticked, the box disables the controls named below but leaves rbCP0 usable. It also
        // moves FAS from item 5 to item 1.
        click(w, "cp7565CheckBox");
        for (const char* n : {"rbMODE0", "LVRPD1", "FAS", "P0RES1", "fil0", "SPDS0"})
            EXPECT_FALSE(find<QWidget>(w, n)->isEnabled()) << n;
        EXPECT_TRUE(find<QWidget>(w, "rbCP0")->isEnabled());
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 1);
    });
    EXPECT_EQ(s.cw_message, "1");
    EXPECT_EQ(s.lock_message[7], "2");
    EXPECT_EQ(s.smtsel_message, "1");
    EXPECT_EQ(s.lock_message[6], "2");
    EXPECT_EQ(s.lock_message[5], "2");
    EXPECT_EQ(s.lvr_message, "2");
    EXPECT_EQ(s.rotp_message, "2");
    EXPECT_EQ(s.lock_message[1], "2");
    EXPECT_EQ(s.sec_message, "1");
    EXPECT_EQ(s.odsel_message, "2");
    EXPECT_EQ(s.lock_message[0], "1");
    EXPECT_EQ(s.lvd_message, "OFF");
    EXPECT_EQ(s.lock_message[8], "2");
    // The window is w16 even though FAS item 5 was chosen: the box forced FAS to item 1. In
    // Qx65p7545Bytes, FAS item 5 gives a different window.
    EXPECT_EQ(image(0x7D0E, 6), (Bytes{0x04, 0xED, 0x04, 0xD7, 0x04, 0xE2}));

    // clearing the box gives the controls back but keeps their choices; it opens cleared
    use(Model::QX65P7545);
    on_modal([&](QWidget* w) {
        EXPECT_FALSE(checked(w, "cp7565CheckBox"));
        EXPECT_TRUE(find<QWidget>(w, "FAS")->isEnabled());
        click(w, "cp7565CheckBox");
        click(w, "cp7565CheckBox");
        EXPECT_TRUE(find<QWidget>(w, "FAS")->isEnabled());
        EXPECT_TRUE(find<QWidget>(w, "rbMODE1")->isEnabled());
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 1);
        EXPECT_TRUE(checked(w, "SPDS0"));
        click(w, "ButtonQX35P64CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

// For each of the four oscillator-mode dialogs, cancel after a change leaves the oscillator slot
// and the whole image exactly as they were. These dialogs are opened from the chip-selection road.
TEST_F(Compat2, OscillatorModeDialogsCancelLeavesEverything) {
    for (Model m : {Model::QX65P7575, Model::QX65P7505, Model::QX65P7515, Model::QX65P7545}) {
        SCOPED_TRACE(model_name(m));
        use(m);
        ws().osc_message = "2";
        const auto before = ws().file_buf;
        on_modal([&](QWidget* w) {
            choose(w, "OSCM", 6);
            click(w, "ButtonQX35P64CANCLE");
        });
        // The chip-selection road, where the other tests open the dialog through the option
        // command.
        roads::open_option_dialog(catalogue::Road::ChipSelection);
        ASSERT_TRUE(script_done());
        EXPECT_EQ(ws().osc_message, "2");
        EXPECT_TRUE(ws().file_buf == before);
    }
}

// An oscillator list with no item is written as its first item, "1" (the dialogs of
// dialogs/compat take their clock box's last item instead).
TEST_F(Compat2, OscillatorWithNoItemIsTheFirstItem) {
    // One check of option byte `byte`: (a[byte] & mask) must equal value.
    struct Bits {
        int byte;
        uint8_t mask, value;
    };
    struct Row {
        Model model;
        std::vector<Bits> bits;
        // Mode byte at 0x7D22 after OK; -1 means the byte stays 0xFF.
        int mode;  // 0x7D22 after OK; -1: not written
    };
    const Row rows[] = {
        {Model::QX65P7575, {{2, 0xE0, 0xE0}, {6, 0x41, 0x01}, {7, 0x07, 0x00}}, -1},
        {Model::QX65P7505, {{7, 0x0F, 0x08}, {8, 0x07, 0x00}}, 0x00},
        {Model::QX65P7515, {{7, 0x0F, 0x08}, {8, 0x07, 0x00}}, 0x00},
        {Model::QX65P7545, {{2, 0x10, 0x10}, {3, 0x38, 0x08}, {8, 0x07, 0x00}}, 0x00},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(model_name(r.model));
        use(r.model);
        ws().osc_message = "7";  // an internal high-frequency RC mode in every list
        run([&](QWidget* w) {
            // The slot "7" must open a later item, so choosing -1 is a real change away from item
            // 0.
            EXPECT_GT(find<QComboBox>(w, "OSCM")->currentIndex(), 0);
            choose(w, "OSCM", -1);
        });
        EXPECT_EQ(ws().osc_message, "1");
        const Bytes a = option_area(10);
        for (const Bits& b : r.bits) EXPECT_EQ(a[static_cast<size_t>(b.byte)] & b.mask, b.value) << "byte " << b.byte;
        // A row with -1 expects the blank 0xFF; the QX65P7575 row is the one that writes nothing
        // at 0x7D22.
        EXPECT_EQ(image(0x7D22, 1)[0], r.mode < 0 ? 0xFF : r.mode);
    }
}

// FINTOSC of QX65P7505 stores every third number; no item stores the last item's text.
TEST_F(Compat2, Qx65p7505FintoscTexts) {
    // Each pair is an item and the text that OK stores for it: item n stores 3n+1, so item 3
    // stores "10". Item -1 stores "16", the text of item 5.
    const std::pair<int, const char*> rows[] = {{0, "1"}, {1, "4"}, {2, "7"},   {3, "10"},
                                                {4, "13"}, {5, "16"}, {-1, "16"}};
    for (auto [item, text] : rows) {
        SCOPED_TRACE(item);
        use(Model::QX65P7505);
        // item is copied into the lambda by name because structured bindings cannot be captured
        // directly before C++20.
        run([&, item = item](QWidget* w) { choose(w, "FINTOSC", item); });
        EXPECT_EQ(ws().pl_message, text);
        // Bits 7..5 of byte 2 hold the item number. Item 3 writes 011, so the shift gives 3; item
        // -1 writes item 5's value, 101.
        EXPECT_EQ(option_area(3)[2] >> 5, item < 0 ? 5 : item);
        on_modal([&, item = item](QWidget* w) {
            // After an OK with no item, the dialog reopens at item 5, as the slot now holds "16".
            EXPECT_EQ(find<QComboBox>(w, "FINTOSC")->currentIndex(), item < 0 ? 5 : item);
            // Closing the window acts as cancel, so nothing is written by this reopen.
            w->close();
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// ---- named-option dialogs

struct Named7365Case {
    // List indexes for one case of the QX65P7365 dialog. `page` also selects the row of the
    // expected pin table.
    int page, vlvrs, wdtsel, fas;
    std::vector<const char*> radios;
    Bytes bytes;  // option bytes 0 to 7
    Bytes window;  // 0xF001 .. 0xF006: lower, target, upper
};

TEST_F(Compat2, Qx65p7365BytesPinMapAndWindow) {
    const Bytes w8 = {0x04, 0xC9, 0x04, 0xE2, 0x04, 0xFB};
    const Named7365Case cases[] = {
        {2, 1, 0, 0, {"RadbQX65P58wdtOn", "RadbQX65P58prtOff", "rbMCU2", "PortReadFromPin", "SMT_Enable", "LVR_Off"},
         {0xFA, 0x25, 0x0D, 0x1F, 0xFF, 0x15, 0xFF, 0x1F}, w8},
        {0, 3, 3, 4, {"RadbQX65P58wdtOff", "RadbQX65P58prtOn", "rbMCU0", "PortReadFromReg", "SMT_Disable", "LVR_On"},
         {0xFD, 0x25, 0x87, 0x14, 0xFF, 0x15, 0xF0, 0x1F}, {0x04, 0x5B, 0x04, 0x71, 0x04, 0x88}},
        // no WDT radio checked: bit 3 of byte 2 stays 1
        {1, 2, 1, 2, {"RadbQX65P58prtOff", "rbMCU1", "PortReadFromPin", "SMT_Enable", "LVR_Off"},
         {0xFB, 0x25, 0x5E, 0x1E, 0xFF, 0x15, 0xF7, 0x1F}, w8},
    };
    const uint8_t block[3][14] = {
        {0x80, 0x0B, 0x80, 0x1B, 0x00, 0x00, 0x80, 0x00, 0x80, 0x01, 0x80, 0x02, 0x80, 0x03},
        {0x80, 0x0C, 0x80, 0x1C, 0x00, 0x00, 0x80, 0x00, 0x80, 0x04, 0x80, 0x05, 0x80, 0x06},
        {0x80, 0x0B, 0x80, 0x1B, 0x02, 0x00, 0x80, 0x00, 0x80, 0x01, 0x80, 0x02, 0x80, 0x03},
    };
    // The three cases use pages 2, 0 and 1, so every row of the block table is checked.
    for (const Named7365Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        use(Model::QX65P7365);
        ws().wdt_message = "?";
        run([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX65P7365"));
            choose_all(w, {{"Page", c.page}, {"VLVRS", c.vlvrs}, {"WDTSelect", c.wdtsel}, {"FAS", c.fas}});
            click_all(w, c.radios);
        }, "OK", "btncancle");
        EXPECT_EQ(option_area(32), padded(c.bytes));
        EXPECT_EQ(option_copy(32), padded(c.bytes));
        // The pin map always starts at 0xF000 for this model; the window and pin bytes below are
        // read relative to it.
        EXPECT_EQ(ws().pin_addr_start, 0xF000u);
        EXPECT_EQ(image(0xF001, 6), c.window);
        Bytes pins = image(0xF00B, 6), tail = image(0xF013, 8);
        pins.insert(pins.end(), tail.begin(), tail.end());
        EXPECT_EQ(pins, Bytes(block[c.page], block[c.page] + 14));
        // The page slot is the page index plus one: page 2 writes "3".
        EXPECT_EQ(ws().cw_message, std::to_string(c.page + 1));
        // with neither WDT radio checked the dialog keeps byte 2 bit 3 and the slot's text,
        // which the encoder reads as its other arm
        const bool wdt_radio = std::any_of(c.radios.begin(), c.radios.end(),
                                           [](const char* r) { return std::string(r).rfind("RadbQX65P58wdt", 0) == 0; });
        if (wdt_radio)
            expect_encoder_agrees();
        else
            expect_encoder_agrees({{2, 0x08}});
    }
    // Slots left by the last case, page 1 with VLVRS item 2, which stores "3.0v".
    EXPECT_EQ(ws().lvrs_message, "3.0v");
    EXPECT_EQ(ws().wdt_message, "?");  // neither WDT radio: the slot keeps its text
    // the slots of the second case
    use(Model::QX65P7365);
    run([&](QWidget* w) {
        choose_all(w, {{"Page", 0}, {"VLVRS", 3}, {"WDTSelect", 3}, {"FAS", 4}});
        click_all(w, {"RadbQX65P58wdtOff", "RadbQX65P58prtOn", "rbMCU0", "PortReadFromReg", "SMT_Disable", "LVR_On"});
    }, "OK", "btncancle");
    // Pointers to WorkingState members, so one loop can compare each named slot against its text.
    const std::pair<std::string WorkingState::*, const char*> want[] = {
        {&WorkingState::cw_message, "1"},   {&WorkingState::lvrs_message, "3.6v"}, {&WorkingState::wdt_message, "OFF"},
        {&WorkingState::Fs_message, "4"},   {&WorkingState::pw_message, "ON"},     {&WorkingState::Fsys_message, "1"},
        {&WorkingState::p12f_message, "1"}, {&WorkingState::ofreq_message, "OFF"}, {&WorkingState::lvr_message, "ON"}};
    for (auto [member, text] : want) EXPECT_EQ(ws().*member, text);
    EXPECT_EQ(ws().lock_message[1], "5");
}

// The dialog shows each slot text as the matching item or radio. Then, with texts that match
// nothing, it falls back to fixed defaults, checking neither WDT radio.
TEST_F(Compat2, Qx65p7365ShowsItsSlots) {
    use(Model::QX65P7365);
    auto& s = ws();
    s.cw_message = "2";
    s.lvrs_message = "3.0v";
    s.wdt_message = "OFF";
    s.Fs_message = "3";
    s.lock_message[1] = "2";
    s.pw_message = "ON";
    s.Fsys_message = "2";
    s.p12f_message = "1";
    s.ofreq_message = "OFF";
    s.lvr_message = "ON";
    s.mode_flag = "YES";
    s.mode_yl = "甲";
    s.mode_fl = "乙";
    s.mode_sx = "丙";
    // The mode texts preset above become the MCU radio labels; the third one, "丙", labels rbMCU2.
    on_modal([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "Page")->currentIndex(), 1);
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 1);
        for (const char* r : {"RadbQX65P58wdtOff", "RadbQX65P58prtOn", "rbMCU1", "PortReadFromReg", "SMT_Disable", "LVR_On"})
            EXPECT_TRUE(checked(w, r)) << r;
        EXPECT_EQ(find<QAbstractButton>(w, "rbMCU2")->text(), QStringLiteral("丙"));
        click(w, "btncancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // other texts: the defaults, and neither WDT radio
    for (auto* t : {&s.cw_message, &s.lvrs_message, &s.wdt_message, &s.Fs_message, &s.pw_message, &s.Fsys_message})
        *t = "x";
    s.lock_message[1] = "x";
    on_modal([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "Page")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "FAS")->currentIndex(), 4);
        EXPECT_FALSE(checked(w, "RadbQX65P58wdtOn"));
        EXPECT_FALSE(checked(w, "RadbQX65P58wdtOff"));
        EXPECT_TRUE(checked(w, "RadbQX65P58prtOff"));
        EXPECT_TRUE(checked(w, "rbMCU2"));
        click(w, "btncancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
}

// QX65P7365 and QX65P7375 both refuse OK for VLVRS item 0 when FAS is item 0, showing one warning
// box. With FAS item 1, the same VLVRS passes.
TEST_F(Compat2, Qx65p7365And7375LvrWarningRefusesTheOk) {
    for (Model m : {Model::QX65P7365, Model::QX65P7375}) {
        for (int fas : {0, 1}) {
            SCOPED_TRACE(testing::Message() << model_name(m) << " FAS " << fas);
            use(m);
            // Cleared for each pass, so the size check counts only this run's message boxes.
            boxes.clear();
            on_modal([&](QWidget* w) {
                choose(w, "VLVRS", 0);
                choose(w, "FAS", fas);
                click(w, "OK");
                // Visible means refused, expected only when FAS is item 0.
                EXPECT_EQ(w->isVisible(), fas == 0);
                if (w->isVisible()) click(w, "btncancle");
            });
            roads::option_command();
            ASSERT_TRUE(script_done());
            if (fas == 0) {
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Warning);
                EXPECT_EQ(boxes.shown[0].text, "警告！内部RC为8M时，最小LVR复位电压为2.7V，详见用户手册！");
                // the refused OK is undone whole: image and slots as when the dialog opened
                EXPECT_EQ(image(0xF001, 6), Bytes(6, 0xFF));
                // A refused OK leaves option byte 0 and the window at their blank 0xFF.
                EXPECT_EQ(option_area(1)[0], 0xFF);
            } else {
                EXPECT_TRUE(boxes.shown.empty());
                // The accepted OK writes VLVRS item 0 as 010 in bits 2..0 of byte 2.
                EXPECT_EQ(option_area(3)[2] & 0x07, 0x02);
            }
        }
    }
}

// Page item 0 is chosen, yet the OK stores "2" and the dialog reopens at item 1. The pin bytes
// match the page-1 row of the QX65P7365 table.
TEST_F(Compat2, Qx65p7375AlwaysTakesTheFirstMtpPage) {
    use(Model::QX65P7375);
    run([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX65P7375"));
        choose(w, "Page", 0);
        choose(w, "VLVRS", 1);
    }, "OK", "btncancle");
    EXPECT_EQ(option_area(1)[0], 0xFB);
    EXPECT_EQ(option_copy(1)[0], 0xFB);
    EXPECT_EQ(ws().cw_message, "2");
    EXPECT_EQ(image(0xF00B, 4), (Bytes{0x80, 0x0C, 0x80, 0x1C}));
    EXPECT_EQ(image(0xF016, 1)[0], 0x04);
    on_modal([&](QWidget* w) {
        EXPECT_EQ(find<QComboBox>(w, "Page")->currentIndex(), 1);
        click(w, "btncancle");
    });
    roads::open_option_dialog(catalogue::Road::ChipSelection);
    ASSERT_TRUE(script_done());
}

// One case of the dialog shared by QX1153 and QX4538. `texts` pairs a slot with the text that OK
// must leave in it.
struct Qx1153Case {
    Model model;
    int wdtsel, clk, bor;
    std::vector<const char*> radios;
    Bytes bytes;  // option bytes 0 to 15
    std::vector<std::pair<std::string WorkingState::*, const char*>> texts;
};

TEST_F(Compat2, Qx1153Bytes) {
    using WS = WorkingState;
    // Bytes 1 to 11 are the same in every case. with() replaces byte 0 and appends the four case
    // bytes, giving the 16 option bytes 0 to 15.
    const Bytes fixed = {0xFF, 0xA5, 0x40, 0x7C, 0x88, 0x70, 0x7F, 0x78, 0x00, 0x49, 0xFF, 0x7F};
    auto with = [&](uint8_t b0, Bytes tail) {
        Bytes b = fixed;
        b[0] = b0;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    const Qx1153Case cases[] = {
        {Model::QX1153, 0, 1, 1, {"rbMODE0", "RadbQX65P58wdtOff", "RadbQX65P58rstOn", "RESSEL0", "ENCR0"},
         with(0xFF, {0x24, 0x77, 0x7D, 0x5F}),
         {{&WS::cw_message, "1"}, {&WS::wdt_message, "OFF"}, {&WS::Fs_message, "1"}, {&WS::xt_message, "8M"},
          {&WS::p12f_message, "ON"}, {&WS::lvrs_message, "2"}, {&WS::pw_message, "1"}}},
        {Model::QX4538, 5, 3, 0,
         {"rbMODE2", "RadbQX65P58wdtOffwhenStop", "RadbQX65P58rstOff", "RESSEL1", "ENCR1"},
         with(0xFC, {0x7D, 0x7E, 0x78, 0x7F}),
         {{&WS::cw_message, "3"}, {&WS::wdt_message, "OF"}, {&WS::Fs_message, "6"}, {&WS::xt_message, "2M"},
          {&WS::p12f_message, "OFF"}, {&WS::lvrs_message, "1"}, {&WS::pw_message, "2"}}},
        // no clock and no reset-voltage item: clock bits and slot untouched, 101 and "2"
        {Model::QX1153, 0, -1, -1, {"rbMODE1", "RadbQX65P58wdtOn"}, with(0xFD, {0xE7, 0x7E, 0x7D, 0x7F}),
         {{&WS::cw_message, "2"}, {&WS::wdt_message, "ON"}, {&WS::xt_message, "X"}, {&WS::lvrs_message, "2"}}},
    };
    for (const Qx1153Case& c : cases) {
        SCOPED_TRACE(model_name(c.model));
        use(c.model);
        // "X" matches no item, so the third case can show that the clock and reset-voltage slots
        // are only written when an item is chosen.
        ws().xt_message = "X";
        ws().lvrs_message = "X";
        run([&](QWidget* w) {
            // Both models open the one dialog named frmCfgQX1153; only the title follows the
            // model.
            EXPECT_EQ(w->objectName(), "frmCfgQX1153");
            EXPECT_EQ(w->windowTitle(), QString::fromStdString("配置 " + slot(c.model)));
            choose_all(w, {{"WDTSelect", c.wdtsel}, {"qx65p58clk", c.clk}, {"BORSEL", c.bor}});
            click_all(w, c.radios);
        }, "btnOk", "btnCANCLE");
        EXPECT_EQ(option_area(32), padded(c.bytes));
        EXPECT_EQ(option_copy(32), padded(c.bytes));
        for (auto [member, text] : c.texts) EXPECT_EQ(ws().*member, text);
        // the encoder also clears byte 15 bits 4 and 0; the dialog keeps them at 1
        expect_encoder_agrees({{15, 0x11}});
    }
}

// Opens the QX1153 dialog from slot texts, checks what it shows and has OK refused for 2T division
// with 2.0V. It then checks the defaults for texts that match nothing.
TEST_F(Compat2, Qx1153ShowAndCheck) {
    use(Model::QX1153);
    auto& s = ws();
    s.cw_message = "2";
    s.wdt_message = "OF";
    s.Fs_message = "4";
    s.xt_message = "4M";
    s.p12f_message = "ON";
    s.page_message[12] = "1";
    s.lvrs_message = "1";
    s.pw_message = "ON";  // not "1": unprotected
    boxes.clear();
    on_modal([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "rbMODE1"));
        EXPECT_TRUE(checked(w, "RadbQX65P58wdtOffwhenStop"));
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), 2);
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), 0);
        EXPECT_TRUE(checked(w, "RadbQX65P58rstOn"));
        EXPECT_TRUE(checked(w, "RESSEL0"));
        EXPECT_TRUE(checked(w, "ENCR1"));
        // 2T division with 2.0V is refused
        choose(w, "qx65p58clk", 0);
        click(w, "btnOk");
        EXPECT_TRUE(w->isVisible());
        click(w, "btnCANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    // Exactly one error box with the refusal text.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, "错误：当选择2T分频时，LVR复位电压禁止选择2.0V！详见用户手册");
    // The refused OK wrote neither the clock slot nor option byte 0.
    EXPECT_EQ(s.xt_message, "4M");
    EXPECT_EQ(option_area(1)[0], 0xFF);

    // other texts
    s.cw_message = s.wdt_message = s.Fs_message = s.xt_message = s.lvrs_message = "?";
    on_modal([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "rbMODE2"));
        EXPECT_TRUE(checked(w, "RadbQX65P58wdtOn"));
        EXPECT_EQ(find<QComboBox>(w, "WDTSelect")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>(w, "qx65p58clk")->currentIndex(), -1);
        EXPECT_EQ(find<QComboBox>(w, "BORSEL")->currentIndex(), -1);
        click(w, "btnCANCLE");
    });
    // Reopened through the chip-selection road; it shows the same defaults as the option-command
    // road.
    roads::open_option_dialog(catalogue::Road::ChipSelection);
    ASSERT_TRUE(script_done());
}

// ---- compatibility-switch dialogs

struct SwitchCase {
    // One case of the dialogs with compatibility boxes. `box` is ticked after all boxes are
    // cleared; nullptr keeps the own mode.
    Model model;
    const char* box;  // compatibility box to tick, or nullptr
    std::vector<std::pair<const char*, int>> items;
    std::vector<const char*> radios;
    Bytes bytes;  // option bytes 0 to 11
    // Pairs of slot index and text, checked in lock_message and page_message after OK.
    std::vector<std::pair<int, const char*>> lock, page;  // slot texts after OK
};

// Bytes and slots for every compatibility mode of QX65P7395, QX65P7325 and QX65P7305, and for
// QX65P7358 and QX65P7685. Each case is then checked against the encoder.
TEST_F(Compat2, SwitchDialogsBytesAndSlots) {
    const SwitchCase cases[] = {
        // QX65P7395, own mode
        {Model::QX65P7395, nullptr,
         {{"VLVRS", 4}, {"WDTT", 3}, {"HIRCFS", 1}, {"OSCM", 0}},
         {"RPUSEL_0", "WDTM_1", "RSTEN_1", "SMTEN_0", "SMTSEL_1", "ENCR_0", "FCPUS_1", "MCUSEL_0"},
         {0xFD, 0x25, 0xFF, 0x1A, 0xB6, 0x27, 0xFF, 0x1F, 0x88, 0x2D, 0xC8, 0x1C},
         {{4, "5"}, {5, "1"}, {6, "2"}, {7, "2"}, {8, "1"}, {9, "2"}, {10, "4"}, {11, "1"}, {15, "2"}},
         {{1, "2"}, {2, "2"}, {4, "1"}, {12, "1"}}},
        // QX65P7395, QX65P7545 mode ("3" here)
        {Model::QX65P7395, "Checkbox_7545",
         {{"VLVRS", 3}, {"WDTT", 0}, {"HIRCFS", 0}, {"Page", 1}, {"HIRCDS", 2}, {"OSCM_7545", 7}},
         {"RPUSEL_1", "WDTM_0", "RSTEN_0", "SMTEN_1", "SMTSEL_0", "ENCR_1", "FCPUS_1", "RDPORT_1", "MCUSEL_01",
          "ODSEL_0", "P0RES_1", "P0MOD_0"},
         {0xFB, 0x25, 0xFF, 0x1A, 0x4D, 0x2C, 0xFF, 0x1F, 0xC2, 0x2D, 0xAF, 0x19},
         {{0, "2"}, {14, "3"}, {15, "1"}},
         {{0, "2"}, {2, "2"}, {4, "7"}, {6, "1"}, {7, "2"}, {8, "1"}, {11, "8"}, {12, "3"}}},
        // QX65P7325, QX65P7505 mode
        {Model::QX65P7325, "Checkbox_7505",
         {{"VLVRS", 4}, {"WDTT", 1}, {"HIRCFS", 5}, {"Page", 2}, {"OSCM_7545", 4}},
         {"RPUSEL_0", "WDTM_0", "RSTEN_0", "SMTEN_0", "SMTSEL_0", "ENCR_0", "FCPUS_0", "RDPORT_0", "MCUSEL_00",
          "ODSEL_1"},
         {0xFA, 0x25, 0xFF, 0x1A, 0x06, 0x25, 0xFF, 0x1F, 0x28, 0x2C, 0xB8, 0x1B},
         {{0, "3"}, {15, "6"}},
         {{0, "1"}, {2, "1"}, {6, "2"}, {11, "5"}, {12, "3"}}},
        // QX65P7305 is the same dialog
        {Model::QX65P7305, "Checkbox_7505",
         {{"VLVRS", 4}, {"WDTT", 1}, {"HIRCFS", 5}, {"Page", 2}, {"OSCM_7545", 4}},
         {"RPUSEL_0", "WDTM_0", "RSTEN_0", "SMTEN_0", "SMTSEL_0", "ENCR_0", "FCPUS_0", "RDPORT_0", "MCUSEL_00",
          "ODSEL_1"},
         {0xFA, 0x25, 0xFF, 0x1A, 0x06, 0x25, 0xFF, 0x1F, 0x28, 0x2C, 0xB8, 0x1B},
         {{0, "3"}, {15, "6"}},
         {{0, "1"}, {2, "1"}, {6, "2"}, {11, "5"}, {12, "3"}}},
        // QX65P7325, QX65P7575 mode: the 2-divider HIRC at 16 MHz with FCPU/2 needs 2.3V
        {Model::QX65P7325, "Checkbox_7575",
         {{"VLVRS", 2}, {"WDTT", 2}, {"HIRCFS", 0}, {"OSCM_7575", 6}},
         {"RPUSEL_1", "WDTM_1", "RSTEN_1", "SMTEN_1", "SMTSEL_1", "ENCR_1", "FCPUS_0", "RDPORT_1", "MCUSEL_00",
          "ODSEL_0"},
         {0xFD, 0x25, 0xFF, 0x1A, 0xFB, 0x2E, 0xFF, 0x1F, 0x41, 0x2C, 0xAF, 0x1A},
         {{4, "3"}, {10, "3"}},
         {{0, "2"}, {2, "1"}, {6, "1"}, {10, "7"}, {12, "2"}}},
        // QX65P7358: byte 10 whole
        {Model::QX65P7358, nullptr,
         {{"PAGE", 1}, {"VLVRS", 0}, {"WDTT", 3}, {"HIRCDS", 0}, {"OSCM", 2}},
         {"CPRSPT_0", "WDTM_1", "RSTEN_0", "SMTSEL_1", "ENCR_1", "MCUSEL_01", "FCPUS_0"},
         {0xFA, 0x25, 0xDF, 0x1A, 0xD2, 0x2F, 0xFF, 0x18, 0xFF, 0x2D, 0x91, 0x1E},
         {{0, "2"}, {4, "1"}, {6, "2"}, {7, "1"}, {9, "2"}, {10, "4"}, {11, "2"}, {14, "1"}, {15, "1"}},
         {{1, "1"}, {2, "2"}, {4, "3"}}},
        // QX65P7358: the external RC clears byte 11 bit 1; neither MCUSEL radio is needed for "3"
        {Model::QX65P7358, nullptr,
         {{"PAGE", 2}, {"VLVRS", 4}, {"WDTT", 0}, {"HIRCDS", 5}, {"OSCM", 9}},
         {"CPRSPT_1", "WDTM_0", "RSTEN_1", "SMTSEL_0", "ENCR_0", "MCUSEL_11", "FCPUS_1"},
         {0xFD, 0x25, 0xDF, 0x1A, 0x6F, 0x24, 0xFF, 0x1D, 0xFF, 0x2F, 0x9F, 0x1D},
         {{0, "3"}, {4, "5"}, {14, "6"}},
         {{2, "3"}, {4, "10"}}},
        // QX65P7685
        {Model::QX65P7685, nullptr,
         {{"VLVRS", 3}, {"WDTT", 1}, {"HIRCFS", 1}, {"DRVS0", 5}, {"DRVS1", 0}, {"OSCM", 1}},
         {"RPUSEL_0", "WDTM_0", "RSTEN_1", "SMTEN_1", "SMTSEL_0", "ENCR_0", "FCPUS_1"},
         {0xFD, 0x25, 0xFF, 0x1A, 0x65, 0x25, 0xFF, 0x1F, 0x88, 0x2F, 0xA5, 0x15},
         {{4, "6"}, {10, "2"}, {15, "2"}},
         {{1, "2"}, {4, "6"}, {10, "6"}, {11, "1"}}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << model_name(c.model) << " " << (c.box ? c.box : "own"));
        use(c.model);
        // The second QX65P7395 case chooses no oscillator item and expects page 4 still "7", so
        // this preset shows that it was kept.
        ws().page_message[4] = "7";
        ws().page_message[12] = "3";  // QX65P7685 does not read it
        run([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromStdString("配置 " + slot(c.model)));
            // QX65P7685 and QX65P7358 are driven without the box steps.
            if (c.model != Model::QX65P7685 && c.model != Model::QX65P7358) {
                // start from the own mode
                for (const char* b : {"Checkbox_7575", "Checkbox_7505", "Checkbox_7545"})
                    if (auto* box = w->findChild<QCheckBox*>(b); box && box->isChecked()) click(w, b);
                if (c.box) click(w, c.box);
            }
            choose_all(w, c.items);
            click_all(w, c.radios);
        }, "OK", c.model == Model::QX65P7358 ? "CANCLE" : "btncancle");
        EXPECT_EQ(option_area(32), padded(c.bytes));
        EXPECT_EQ(option_copy(32), padded(c.bytes));
        for (auto [n, text] : c.lock) EXPECT_EQ(ws().lock_message[static_cast<size_t>(n)], text) << "lock" << n;
        for (auto [n, text] : c.page) EXPECT_EQ(ws().page_message[static_cast<size_t>(n)], text) << "page" << n;
        // After OK the main window shows the row holding option address config_addr_start + 0xA0,
        // sixteen bytes to a row.
        EXPECT_EQ(main.rom_row, static_cast<int>((ws().config_addr_start + 0xA0) / 16));
        // The encoder builds the same bytes from the slots the dialog wrote, except
        // QX65P7358's oscillator byte 10 and byte 11 bit 1, which only the dialog writes whole.
        ws().file_buf.fill(0xFF);
        ws().config_option.fill(0xFF);
        show_config_byte();
        Bytes encoded = option_copy(32), want = padded(c.bytes);
        if (c.model == Model::QX65P7358) {
            encoded[10] = want[10];
            // Keeps the encoder's other bits of byte 11 and takes only bit 1 from the expected
            // byte.
            encoded[11] = static_cast<uint8_t>((encoded[11] & ~0x02) | (want[11] & 0x02));
        }
        EXPECT_EQ(encoded, want) << "encoder";
    }
}

// OK is refused with one error box when the LVR choice is below the minimum for the oscillator,
// clock and FCPU choices. The expected voltage is part of the message.
TEST_F(Compat2, SwitchDialogsLvrChecks) {
    struct Row {
        Model model;
        const char* box;
        std::vector<std::pair<const char*, int>> items;
        std::vector<const char*> radios;
        // The minimum voltage in the message, or nullptr when OK must pass.
        const char* volts;  // nullptr: passes
    };
    const Row rows[] = {
        {Model::QX65P7325, nullptr, {{"OSCM", 0}, {"VLVRS", 3}}, {}, "3.0V"},
        {Model::QX65P7325, nullptr, {{"OSCM", 0}, {"VLVRS", 4}}, {}, nullptr},
        {Model::QX65P7325, nullptr, {{"OSCM", 1}, {"VLVRS", 1}}, {}, "2.3V"},
        {Model::QX65P7325, nullptr, {{"OSCM", 1}, {"VLVRS", 2}}, {}, nullptr},
        {Model::QX65P7325, nullptr, {{"OSCM", 3}, {"VLVRS", 0}}, {}, "2.0V"},
        {Model::QX65P7325, nullptr, {{"OSCM", 4}, {"VLVRS", 0}}, {}, nullptr},
        {Model::QX65P7325, nullptr, {{"OSCM", 0}, {"VLVRS", -1}}, {}, nullptr},
        {Model::QX65P7395, nullptr, {{"OSCM", 8}, {"HIRCFS", 0}, {"VLVRS", 3}}, {"FCPUS_0"}, "3.0V"},
        {Model::QX65P7395, nullptr, {{"OSCM", 8}, {"HIRCFS", 0}, {"VLVRS", 2}}, {"FCPUS_1"}, nullptr},
        {Model::QX65P7395, nullptr, {{"OSCM", 8}, {"HIRCFS", 1}, {"VLVRS", 1}}, {"FCPUS_0"}, "2.3V"},
        {Model::QX65P7395, "Checkbox_7545", {{"OSCM_7545", 7}, {"HIRCFS", 0}, {"HIRCDS", 0}, {"VLVRS", 3}}, {"FCPUS_0"}, "3.0V"},
        {Model::QX65P7395, "Checkbox_7545", {{"OSCM_7545", 7}, {"HIRCFS", 0}, {"HIRCDS", 1}, {"VLVRS", 1}}, {"FCPUS_0"}, "2.3V"},
        {Model::QX65P7395, "Checkbox_7545", {{"OSCM_7545", 7}, {"HIRCFS", 0}, {"HIRCDS", 1}, {"VLVRS", 2}}, {"FCPUS_0"}, nullptr},
        {Model::QX65P7395, "Checkbox_7545", {{"OSCM_7545", 7}, {"HIRCFS", 0}, {"HIRCDS", 2}, {"VLVRS", 0}}, {"FCPUS_0"}, "2.0V"},
        {Model::QX65P7395, "Checkbox_7545", {{"OSCM_7545", 7}, {"HIRCFS", 0}, {"HIRCDS", 2}, {"VLVRS", 1}}, {"FCPUS_0"}, nullptr},
        {Model::QX65P7325, "Checkbox_7505", {{"OSCM_7545", 7}, {"HIRCFS", 0}, {"HIRCDS", 2}, {"VLVRS", 3}}, {"FCPUS_0"}, "3.0V"},
        {Model::QX65P7325, "Checkbox_7575", {{"OSCM_7575", 10}, {"HIRCFS", 0}, {"VLVRS", 0}}, {"FCPUS_0"}, "2.0V"},
        {Model::QX65P7325, "Checkbox_7575", {{"OSCM_7575", 12}, {"VLVRS", 3}}, {}, "3.0V"},
        {Model::QX65P7325, "Checkbox_7575", {{"OSCM_7575", 0}, {"VLVRS", 0}}, {}, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << model_name(r.model) << " " << (r.box ? r.box : "own") << " " << r.items[0].second
                                        << " VLVRS " << r.items.back().second);
        use(r.model);
        // "1" opens the own mode, so only rows with a box tick one.
        ws().page_message[12] = "1";  // opens in the own mode
        ws().lock_message[4] = "";    // no LVR entry stored: a row that chooses none shows none
        boxes.clear();
        on_modal([&](QWidget* w) {
            if (r.box) click(w, r.box);
            choose_all(w, r.items);
            click_all(w, r.radios);
            click(w, "OK");
            EXPECT_EQ(w->isVisible(), r.volts != nullptr);
            if (w->isVisible()) click(w, "btncancle");
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        // The error text is the fixed prefix, the row's voltage and the fixed tail.
        if (r.volts) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
            EXPECT_EQ(boxes.shown[0].text,
                      std::string("错误：当前配置下LVR最低为") + r.volts + "，请重新选择LVR或晶振模式！详见用户手册");
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

// The same LVR check for QX65P7358 and QX65P7685, where a row may also click one FCPU radio.
// QX65P7358 ends its message with a different tail.
TEST_F(Compat2, Qx65p7358And7685LvrChecks) {
    struct Row {
        Model model;
        std::vector<std::pair<const char*, int>> items;
        const char* radio;
        const char* volts;
    };
    const Row rows[] = {
        {Model::QX65P7358, {{"OSCM", 0}, {"VLVRS", 1}}, nullptr, "3.0V"},
        {Model::QX65P7358, {{"OSCM", 0}, {"VLVRS", 0}}, nullptr, nullptr},
        {Model::QX65P7358, {{"OSCM", 0}, {"VLVRS", -1}}, nullptr, "3.0V"},  // no LVR entry with the 16M crystal
        {Model::QX65P7358, {{"OSCM", 1}, {"VLVRS", 2}}, nullptr, nullptr},
        {Model::QX65P7358, {{"OSCM", 1}, {"VLVRS", 3}}, nullptr, "2.4V"},
        {Model::QX65P7358, {{"OSCM", 1}, {"VLVRS", -1}}, nullptr, nullptr},
        {Model::QX65P7358, {{"OSCM", 3}, {"VLVRS", 4}}, nullptr, "2.0V"},
        {Model::QX65P7358, {{"OSCM", 8}, {"HIRCDS", 0}, {"VLVRS", 2}}, "FCPUS_0", "2.7V"},
        {Model::QX65P7358, {{"OSCM", 8}, {"HIRCDS", 0}, {"VLVRS", 1}}, "FCPUS_0", nullptr},
        {Model::QX65P7358, {{"OSCM", 5}, {"HIRCDS", 0}, {"VLVRS", 4}}, "FCPUS_1", "2.0V"},
        {Model::QX65P7358, {{"OSCM", 6}, {"HIRCDS", 2}, {"VLVRS", 4}}, "FCPUS_0", "2.0V"},
        {Model::QX65P7358, {{"OSCM", 6}, {"HIRCDS", 2}, {"VLVRS", 4}}, "FCPUS_1", nullptr},
        {Model::QX65P7358, {{"OSCM", 9}, {"VLVRS", 4}}, nullptr, nullptr},
        {Model::QX65P7685, {{"OSCM", 0}, {"HIRCFS", 0}, {"VLVRS", 2}}, "FCPUS_0", "2.7V"},
        {Model::QX65P7685, {{"OSCM", 0}, {"HIRCFS", 0}, {"VLVRS", 3}}, "FCPUS_0", nullptr},
        {Model::QX65P7685, {{"OSCM", 2}, {"HIRCFS", 1}, {"VLVRS", 1}}, "FCPUS_1", "2.0V"},
        {Model::QX65P7685, {{"OSCM", 2}, {"HIRCFS", 2}, {"VLVRS", 0}}, "FCPUS_1", "1.8V"},
        {Model::QX65P7685, {{"OSCM", 2}, {"HIRCFS", 2}, {"VLVRS", 1}}, "FCPUS_1", nullptr},
        {Model::QX65P7685, {{"OSCM", 1}, {"HIRCFS", 4}, {"VLVRS", 0}}, "FCPUS_0", nullptr},
        {Model::QX65P7685, {{"OSCM", -1}, {"HIRCFS", 0}, {"VLVRS", 0}}, "FCPUS_0", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << model_name(r.model) << " OSCM " << r.items[0].second << " VLVRS "
                                        << r.items.back().second);
        use(r.model);
        // No LVR entry and no oscillator stored: a row that chooses none shows none.
        ws().lock_message[4] = "";
        // The oscillator slot is cleared for QX65P7685, so its row with OSCM -1 shows no
        // oscillator, as the comment above says.
        if (r.model == Model::QX65P7685) ws().page_message[4] = "";
        boxes.clear();
        // Chosen once per row, because the refused path must press this model's own cancel button.
        const char* cancel = r.model == Model::QX65P7358 ? "CANCLE" : "btncancle";
        on_modal([&](QWidget* w) {
            choose_all(w, r.items);
            if (r.radio) click(w, r.radio);
            click(w, "OK");
            EXPECT_EQ(w->isVisible(), r.volts != nullptr);
            if (w->isVisible()) click(w, cancel);
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        if (r.volts) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
            // QX65P7358 asks for LVR, divider or clock frequency; the others ask for LVR or
            // oscillator mode.
            const std::string tail = r.model == Model::QX65P7358 ? "，请重新选择LVR或分频或时钟频率！详见用户手册"
                                                                 : "，请重新选择LVR或晶振模式！详见用户手册";
            EXPECT_EQ(boxes.shown[0].text, std::string("错误：当前配置下LVR最低为") + r.volts + tail);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

// page_message[12] "3" opens QX65P7395 with the QX65P7545 box ticked, showing its lists and groups
// and hiding the own-mode ones. Clicking the boxes then switches the shown controls.
TEST_F(Compat2, SwitchBoxesShowTheirModes) {
    use(Model::QX65P7395);
    auto& s = ws();
    s.page_message[12] = "3";
    s.page_message[2] = "2";
    s.lock_message[4] = "4";
    s.lock_message[10] = "9";
    s.lock_message[5] = "1";
    s.lock_message[6] = "x";
    s.mode_flag = "YES";
    s.mode_yl = "甲";
    s.mode_fl = "乙";
    s.mode_sx = "丙";
    on_modal([&](QWidget* w) {
        auto visible = [&](const char* n) { return find<QWidget>(w, n)->isVisible(); };
        EXPECT_EQ(find<QCheckBox>(w, "Checkbox_7545")->text(), QString::fromStdString("兼容" + slot(Model::QX65P7545) + "选项"));
        EXPECT_TRUE(checked(w, "Checkbox_7545"));
        EXPECT_FALSE(checked(w, "Checkbox_7575"));
        for (const char* n : {"Page", "HIRCDS", "OSCM_7545", "GroupBox15", "GroupBox16", "GB_For7545_01"})
            EXPECT_TRUE(visible(n)) << n;
        for (const char* n : {"OSCM", "OSCM_7575", "GroupBox2", "GB_For7575_01"}) EXPECT_FALSE(visible(n)) << n;
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), 3);
        // No WDTT item is current for the slot texts set above.
        EXPECT_EQ(find<QComboBox>(w, "WDTT")->currentIndex(), -1);
        EXPECT_TRUE(checked(w, "RPUSEL_0"));
        EXPECT_TRUE(checked(w, "WDTM_1"));
        EXPECT_TRUE(checked(w, "MCUSEL_01"));
        // Both radios are checked at once; the MCUSEL_0 and MCUSEL_01 labels also share the text
        // "乙".
        EXPECT_TRUE(checked(w, "MCUSEL_0"));
        EXPECT_EQ(find<QAbstractButton>(w, "MCUSEL_00")->text(), QStringLiteral("甲"));
        EXPECT_EQ(find<QAbstractButton>(w, "MCUSEL_01")->text(), QStringLiteral("乙"));
        EXPECT_EQ(find<QAbstractButton>(w, "MCUSEL_0")->text(), QStringLiteral("乙"));
        EXPECT_EQ(find<QAbstractButton>(w, "MCUSEL_1")->text(), QStringLiteral("丙"));
        // ticking the other box unticks this one; unticking the only box goes back to the own mode
        click(w, "Checkbox_7575");
        EXPECT_FALSE(checked(w, "Checkbox_7545"));
        EXPECT_TRUE(visible("OSCM_7575"));
        EXPECT_FALSE(visible("HIRCDS"));
        click(w, "Checkbox_7575");
        EXPECT_TRUE(visible("OSCM"));
        EXPECT_TRUE(visible("GroupBox2"));
        EXPECT_FALSE(visible("OSCM_7575"));
        EXPECT_FALSE(visible("GroupBox3"));
        click(w, "btncancle");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());

    // QX65P7325: "4" is its QX65P7545 mode; an OK without a VLVRS entry keeps lock4 and writes 111
    use(Model::QX65P7325);
    s.page_message[12] = "4";
    s.lock_message[4] = "x";
    run([&](QWidget* w) {
        EXPECT_TRUE(checked(w, "Checkbox_7545"));
        EXPECT_FALSE(checked(w, "Checkbox_7505"));
        EXPECT_TRUE(find<QWidget>(w, "GB_For7545_04")->isVisible());
        EXPECT_EQ(find<QComboBox>(w, "VLVRS")->currentIndex(), -1);
    }, "OK", "btncancle");
    EXPECT_EQ(s.lock_message[4], "x");
    EXPECT_EQ(option_area(5)[4] & 0x07, 0x07);
    EXPECT_EQ(s.page_message[12], "4");
    // The QX65P7545 mode of QX65P7325 writes bits 2..0 of byte 11 as 001, the same as the matching
    // row of the next test.
    EXPECT_EQ(option_area(12)[11] & 0x07, 0x01);
}

// The compatibility boxes write their mode's text and bits: the QX65P7545 box is
// "3" in QX65P7395 but "4" in QX65P7325 and QX65P7305.
TEST_F(Compat2, CompatibilityBoxesWriteTheirModeTexts) {
    struct Row {
        Model model;
        const char* box;
        const char* text;
        // Bits 2..0 of byte 11 after OK, compared under mask 0x07.
        uint8_t byte11;  // bits 2-0
    };
    const Row rows[] = {
        {Model::QX65P7395, "Checkbox_7545", "3", 0x01}, {Model::QX65P7325, "Checkbox_7545", "4", 0x01},
        {Model::QX65P7305, "Checkbox_7545", "4", 0x01}, {Model::QX65P7305, "Checkbox_7505", "3", 0x03},
        {Model::QX65P7395, "Checkbox_7575", "2", 0x02}, {Model::QX65P7305, "Checkbox_7575", "2", 0x02},
        {Model::QX65P7305, nullptr, "1", 0x04},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << model_name(r.model) << " " << (r.box ? r.box : "own"));
        use(r.model);
        // Every row opens in the own mode; the box, if any, is ticked by the script.
        ws().page_message[12] = "1";
        run([&](QWidget* w) {
            if (r.box) click(w, r.box);
            // The same VLVRS item is chosen in every row; each row then expects OK to pass.
            choose(w, "VLVRS", 4);
        }, "OK", "btncancle");
        EXPECT_EQ(ws().page_message[12], r.text);
        EXPECT_EQ(option_area(12)[11] & 0x07, r.byte11);
    }
}

// Item texts as the lists show them, blanks included.
TEST_F(Compat2, ItemTextsKeepTheirBlanks) {
    struct Row {
        Model model;
        const char* list;
        int item;
        const char* text;
    };
    // Texts as the lists hold them, blanks and full-width punctuation included, so a comparison
    // that trims them would fail here.
    const Row rows[] = {
        {Model::QX65P7395, "HIRCDS", 0, "Fsys=FAS "},
        {Model::QX65P7325, "HIRCDS", 2, "Fsys =FAS/4 "},
        {Model::QX65P7395, "OSCM_7545", 7, "内部高频 HIRC 振荡器"},
        {Model::QX65P7395, "WDTT", 0, "上电延时=36ms， WDT溢出时间=72ms"},
        {Model::QX65P7325, "WDTT", 0, "100：上电延时=36ms， WDT溢出时间=72ms"},
        {Model::QX65P7545, "FINTOSC", 0, "Fsys=FAS "},
        {Model::QX65P7545, "FINTOSC", 2, "Fsys =FAS/4 "},
        {Model::QX65P7545, "OSCM", 8, "高频晶体振荡器模式455K "},
        {Model::QX65P7545, "FAS", 5, "455K"},
        {Model::QX65P7575, "FAS", 1, "001: 8M"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << model_name(r.model) << " " << r.list);
        use(r.model);
        on_modal([&](QWidget* w) {
            auto* c = find<QComboBox>(w, r.list);
            // A list that find does not return is not compared.
            if (c) { EXPECT_EQ(c->itemText(r.item).toStdString(), r.text); }
            // Closing acts as cancel, so the image is not written.
            w->close();
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
}

// OSCM items 1 and 2 write different oscillator bytes, 0x89 and 0x91. anal_cfg reads them back as
// page-4 texts "2" and "3".
TEST_F(Compat2, Qx65p7358CrystalEntriesDecodeApart) {
    for (auto [entry, text] : {std::pair{1, "2"}, std::pair{2, "3"}}) {
        use(Model::QX65P7358);
        run([&, entry = entry](QWidget* w) {
            choose(w, "PAGE", 1);
            choose(w, "VLVRS", 0);
            choose(w, "OSCM", entry);
        }, "OK", "CANCLE");
        EXPECT_EQ(option_area(11)[10], entry == 1 ? 0x89 : 0x91);
        // "?" matches neither expected text, so the check below shows that anal_cfg wrote page 4
        // from the image.
        ws().page_message[4] = "?";
        anal_cfg();
        EXPECT_EQ(ws().page_message[4], text);
    }
}

// ---- every model of these families opens its own dialog from both roads

TEST_F(Compat2, EveryModelOpensItsDialogFromBothRoads) {
    // Each model with the object name of the dialog it must open; QX4538 and QX4589 open the
    // dialogs of QX1153 and QX65P7575.
    struct Row {
        Model model;
        const char* instance;
    };
    const Row rows[] = {
        {Model::QX65P548, "frmCfgQX65P548"},   {Model::QX69P58, "frmCfgQX69P58"},
        {Model::QX66P887, "frmCfgQX66P887"},   {Model::QXA305, "frmCfgQXA305"},
        {Model::QX65P7395, "frmCfgQX65P7395"}, {Model::QX65P7325, "frmCfgQX65P7325"},
        {Model::QX65P7305, "frmCfgQX65P7305"}, {Model::QX65P7358, "frmCfgQX65P7358"},
        {Model::QX65P7685, "frmCfgQX65P7685"}, {Model::QX1153, "frmCfgQX1153"},
        {Model::QX4538, "frmCfgQX1153"},       {Model::QX65P7365, "frmCfgQX65P7365"},
        {Model::QX65P7375, "frmCfgQX65P7375"}, {Model::QX65P7505, "frmCfgQX65P7505"},
        {Model::QX65P7515, "frmCfgQX65P7515"}, {Model::QX65P7545, "frmCfgQX65P7545"},
        {Model::QX65P7575, "frmCfgQX65P7575"}, {Model::QX4589, "frmCfgQX65P7575"},
    };
    // Written once before the loop; QX4589 reads it on both roads.
    std::ofstream(ws().file_path + "Udate_CM.ini")
        << "[Encryption]\r\nPassword_Hash=" << lock::make_record("pw", "0a0b") << "\r\n";
    for (const Row& r : rows) {
        for (catalogue::Road road : {catalogue::Road::ChipSelection, catalogue::Road::OptionCommand}) {
            SCOPED_TRACE(testing::Message() << model_name(r.model) << (road == catalogue::Road::ChipSelection ? " selection" : " command"));
            // Only the model and memory map are set; the image is not refilled, as nothing is
            // written on cancel.
            testing_support::select_model(r.model);
            testing_support::lay_out_memory_map();
            boxes.clear();
            if (r.model == Model::QX4589) {
                ws().frmDevsel_flag = true;  // chip selection sets it; the option command sets it itself
                on_modal([&](QWidget* w) {
                    QTest::keyClicks(find<QLineEdit>(w, "edPassword"), "pw");
                    QTimer::singleShot(0, w, [w] { click(w, "btOK"); });
                });
            }
            on_modal([&](QWidget* w) {
                EXPECT_EQ(w->objectName().toStdString(), r.instance);
                EXPECT_EQ(w->windowTitle(), QString::fromStdString("配置 " + slot(r.model)));
                w->close();  // the close box acts as Cancel
            });
            roads::open_option_dialog(road);
            ASSERT_TRUE(script_done());
            // Opening and closing the dialog on either road shows no message box.
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

} // namespace
