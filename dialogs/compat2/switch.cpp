/*
 * Builds one of four option-form layouts chosen by SwitchLayout, encodes their controls into
 * option bytes, and in checks() compares the LVR voltage with the chosen clock. The two- and
 * three-box layouts add compatibility checkboxes. mode() turns the ticked box into a number from 0
 * to 3, apply_mode shows the matching widget set from sets_, and WhenField gates each
 * mode-specific field on mode(). The encode step records the mode as text in page slot 12, and the
 * step added last reads it back to tick the matching box. The NoBoxes and DriveModes layouts have
 * fixed widgets and checks of their own.
 */
#include "dialogs/compat2/switch.h"

#include "platform/msg/msg.h"

#include <QGroupBox>
#include <QLayout>
#include <algorithm>

namespace optdlg {

namespace {

BitsList field(int byte, int hi, int lo, int value) { return {bits(byte, hi, lo, value)}; }

// Builds one row per value, all on the same bit range. For example, rows_of(5, 1, 0, {0, 1, 2, 3})
// gives four rows that write 0 to 3 into byte 5 bits 1..0.
std::vector<BitsList> rows_of(int byte, int hi, int lo, std::vector<int> values) {
    std::vector<BitsList> rows;
    for (int v : values) rows.push_back(field(byte, hi, lo, v));
    return rows;
}

// A group box with a fixed setting of the compatible chip.
QGroupBox* fixed_setting(OptionDialog* d, QGroupBox* g, const char* text) {
    (void)d;
    // g must already have a layout, because QWidget::layout returns null for a widget that has
    // none.
    auto* l = new QLabel(QString::fromUtf8(text), g);
    g->layout()->addWidget(l);
    return g;
}

// divider_words chooses the ending that asks the user to change the LVR, the divider or the clock
// frequency (used by check_7358), rather than the one naming the LVR or the crystal mode.
std::string lvr_message(const char* volts, bool divider_words) {
    return std::string("错误：当前配置下LVR最低为") + volts +
           (divider_words ? "，请重新选择LVR或分频或时钟频率！详见用户手册" : "，请重新选择LVR或晶振模式！详见用户手册");
}

} // namespace

// Choice texts run from "1" to n in row order. Given a when predicate, the ListField is wrapped in
// a WhenField so that it takes part only while when() holds. Either way, the added field is
// returned.
Field& SwitchDialog::numbered(SlotRef slot, QComboBox* box, std::vector<BitsList> rows, std::function<bool()> when) {
    std::vector<Choice> choices;
    for (size_t i = 0; i < rows.size(); ++i) choices.push_back({std::to_string(i + 1), rows[i]});
    if (!when) return add<ListField>(std::move(slot), box, std::move(choices), -1, -1);
    return add<WhenField>(std::move(when), std::make_unique<ListField>(std::move(slot), box, std::move(choices), -1, -1));
}

// Binds a radio pair to one bit: the first button records "1" with value 0 and the second records
// "2" with value 1. A when predicate gates it the same way as in numbered.
Field& SwitchDialog::pair12(SlotRef slot, std::pair<QRadioButton*, QRadioButton*> r, int byte, int bit_no,
                            std::function<bool()> when) {
    std::vector<QAbstractButton*> radios{r.first, r.second};
    std::vector<Choice> choices = two("1", 0, "2", 1, byte, bit_no);
    if (!when) return add<RadioField>(std::move(slot), radios, choices, 1, 1);
    return add<WhenField>(std::move(when), std::make_unique<RadioField>(std::move(slot), radios, choices, 1, 1));
}

// kind_ is set in the initializer list before the switch, because build_switch reads it to tell
// the two box layouts apart.
SwitchDialog::SwitchDialog(const char* class_name, Model model, SwitchLayout kind)
    : Compat2Dialog(class_name, model), kind_(kind) {
    switch (kind) {
    case SwitchLayout::TwoBoxes:
    case SwitchLayout::ThreeBoxes: build_switch(model); break;
    case SwitchLayout::NoBoxes: build_7358(); break;
    case SwitchLayout::DriveModes: build_7685(); break;
    }
    if (kind == SwitchLayout::NoBoxes)
        buttons("OK", "CANCLE");
    else
        buttons("OK", "btncancle");
    policy_.placement = Placement::MainWindow;
}

// Returns 1, 2 or 3 for the first ticked box in the order 7575, 7505, 7545, and 0 when none is
// ticked. The null checks cover layouts that leave a box uncreated. The result indexes sets_,
// which has four entries.
int SwitchDialog::mode() const {
    if (Checkbox_7575 && Checkbox_7575->isChecked()) return 1;
    if (Checkbox_7505 && Checkbox_7505->isChecked()) return 2;
    if (Checkbox_7545 && Checkbox_7545->isChecked()) return 3;
    return 0;
}

void SwitchDialog::build_switch(Model) {
    // With two boxes, Checkbox_7505 is never made, so mode 2 cannot occur and sets_[2] is never
    // shown.
    const bool three = kind_ == SwitchLayout::ThreeBoxes;
    auto* cmp = group(QStringLiteral("芯片兼容设置"), "GroupBox1");
    Checkbox_7575 = check(cmp, "Checkbox_7575", QString());
    if (three) Checkbox_7505 = check(cmp, "Checkbox_7505", QString());
    Checkbox_7545 = check(cmp, "Checkbox_7545", QString());
    // Only the boxes that exist join boxes_ and get a click handler. b is captured by value, so
    // each handler passes its own box.
    for (QCheckBox* b : {Checkbox_7575, Checkbox_7505, Checkbox_7545})
        if (b) {
            boxes_.push_back(b);
            connect(b, &QCheckBox::clicked, this, [this, b] { compatibilityClick(b); });
        }

    auto* top = group(QString());
    // The three-box items show the codes that the VLVRS field writes into byte 4 bits 2..0: 1, 2,
    // 3, 5 and 6 for 1.8V to 3.0V.
    VLVRS = list(top, "VLVRS",
                 three ? QStringList{"001：1.8V", "010：2.0V", "011：2.3V", "101：2.7V", "110：3.0V"}
                       : QStringList{"1.8V", "2.0V", "2.3V", "2.7V", "3.0V"},
                 QStringLiteral("LVR电压选择："));
    auto rpu = pair(QString(), "RPUSEL_0", QStringLiteral("80K"), "RPUSEL_1", QStringLiteral("20K"));
    auto wdtm = pair(QString(), "WDTM_0", QStringLiteral("WDT始终关闭"), "WDTM_1", QStringLiteral("WDT始终开启"));
    auto rst = pair(QString(), "RSTEN_0", QStringLiteral("P13用作I/O脚"), "RSTEN_1", QStringLiteral("P13用作复位脚"));
    auto smten = pair(QString(), "SMTEN_0", QStringLiteral("SMT功能关闭"), "SMTEN_1", QStringLiteral("SMT功能开启"));
    auto smtsel = three ? pair(QString(), "SMTSEL_0", QStringLiteral("2.0V/0.8V"), "SMTSEL_1", QStringLiteral("0.8VDD/0.2VDD"))
                        : pair(QString(), "SMTSEL_0", QStringLiteral("1.77V/1.10V"), "SMTSEL_1",
                               QStringLiteral("0.7VDD/0.3VDD"));
    QStringList wdtt = {"上电延时=36ms， WDT溢出时间=72ms", "上电延时=144ms，WDT溢出时间=288ms",
                        "上电延时=2.2ms，WDT溢出时间=4.5ms", "上电延时=9ms，WDT溢出时间=18ms"};
    // The three-box WDT items get the prefixes 100 to 111. Only their low two bits, 0 to 3, are
    // written into byte 5 bits 1..0.
    if (three) {
        static const char* prefix[] = {"100：", "101：", "110：", "111："};
        for (int i = 0; i < 4; ++i) wdtt[i] = QString::fromUtf8(prefix[i]) + wdtt[i];
    }
    auto* more = group(QString());
    WDTT = list(more, "WDTT", wdtt, QStringLiteral("WDT时间选择："));
    auto encr = pair(QString(), "ENCR_0", QStringLiteral("程序代码加密"), "ENCR_1", QStringLiteral("程序代码不加密"));
    HIRCFS = list(more, "HIRCFS", {"16MHz", "8MHz", "4MHz", "2MHz", "1MHz", "455KHz"}, QStringLiteral("HIRC频率选择："));
    auto fcpus = pair(QString(), "FCPUS_0", QStringLiteral("FCPU=FOSC/2"), "FCPUS_1", QStringLiteral("FCPU=FOSC/4"));
    FCPUS_0 = fcpus.first;
    FCPUS_1 = fcpus.second;

    // the mode sets
    auto* osc = group(QString());
    auto* label10 = label(osc, QStringLiteral("振荡器模式选择："), "Label10");
    OSCM = list(osc, "OSCM",
                {"外部晶体振荡器（16MHz）", "外部晶体振荡器（8MHz）", "外部晶体振荡器（4MHz）", "外部晶体振荡器（455KHz）",
                 "外部晶体振荡器（32768Hz）", "内部HIRC+RTC（内部LIRC）", "内部HIRC+RTC（外部32K）", "内部低频RC振荡器（LIRC）",
                 "内部高频RC振荡器（HIRC）"});
    auto* label6 = label(osc, QStringLiteral("振荡器模式选择："), "Label6");
    OSCM_7575 = list(osc, "OSCM_7575",
                     {"低频晶体振荡器模式32K", "高频晶体振荡器模式4M", "内部低频RC振荡器", "内部高频RC振荡器模式&RTC32K模式",
                      "高频晶体振荡器模式455K", "内部高频RC振荡器1分频", "内部高频RC振荡器2分频", "内部高频RC振荡器4分频",
                      "内部高频RC振荡器8分频", "内部高频RC振荡器32分频", "内部高频RC振荡器64分频", "高频晶体振荡器模式8M",
                      "高频晶体振荡器模式16M"});
    auto* label11 = label(osc, QStringLiteral("振荡器模式选择："), "Label11");
    OSCM_7545 = list(osc, "OSCM_7545",
                     {"低频晶体振荡器模式32K", "高频晶体振荡器模式455K", "高频晶体振荡器模式4M", "高频晶体振荡器模式8M",
                      "高频晶体振荡器模式16M", "内部低频LIRC振荡器", "内部高频HIRC振荡器模式&RTC32K模式", "内部高频 HIRC 振荡器"});
    auto* label16 = label(osc, QStringLiteral("（不兼容外部RC振荡器、高频晶体1M、2M）"), "Label16");
    auto* lblPage = label(osc, QStringLiteral("PAGE选择："), "lblPageSelect");
    Page = list(osc, "Page", {"1K容量OTP模式", "0.5K容量MTP模式，第1次烧录", "0.5K容量MTP模式，第2次烧录"});
    auto* label8 = label(osc, QStringLiteral("系统时钟分频："), "Label8");
    HIRCDS = list(osc, "HIRCDS",
                  {"Fsys=FAS ", "Fsys =FAS/2", "Fsys =FAS/4 ", "Fsys =FAS/8", "Fsys =FAS/16", "Fsys =FAS/32",
                   "Fsys =FAS/64", "Fsys =FAS/128"});
    auto mcu_own = pair(QStringLiteral("芯片模式选择"), "MCUSEL_0", QStringLiteral("兼容菲林模式"), "MCUSEL_1",
                        QStringLiteral("Torvano模式"), "GroupBox2");
    MCUSEL_0 = mcu_own.first;
    MCUSEL_1 = mcu_own.second;
    auto rdport = pair(QStringLiteral("RDPORT"), "RDPORT_0", QStringLiteral("IO作输出口时,从寄存器读"), "RDPORT_1",
                       QStringLiteral("IO作输出口时,从端口读"), "GroupBox3");
    auto mcu = pair(QStringLiteral("芯片模式选择"), "MCUSEL_00", QStringLiteral("兼容义隆模式"), "MCUSEL_01",
                    QStringLiteral("兼容菲林模式"), "GroupBox4");
    MCUSEL_00 = mcu.first;
    MCUSEL_01 = mcu.second;
    auto odsel = pair(QStringLiteral("ODSEL"), "ODSEL_0", QStringLiteral("P13为输入/开漏输出口"), "ODSEL_1",
                      QStringLiteral("P13为输入口"), "GroupBox14");
    // These pairs stay null on three-box forms, and every later use of them sits under !three.
    std::pair<QRadioButton*, QRadioButton*> p0res{}, p0mod{};
    if (!three) {
        p0res = pair(QStringLiteral("P0端口电阻选择"), "P0RES_0", QStringLiteral("上拉且键盘中断有效"), "P0RES_1",
                     QStringLiteral("下拉"), "GroupBox15");
        p0mod = pair(QStringLiteral("P0端口模式选择"), "P0MOD_0", QStringLiteral("禁止"), "P0MOD_1",
                     QStringLiteral("开启"), "GroupBox16");
    }
    auto* gb7575 = fixed_setting(this, group(QStringLiteral("端口驱动能力选择："), "GB_For7575_01"), "固定：正常驱动");
    auto* gb1 = fixed_setting(this, group(QStringLiteral("系统时钟输出设置："), "GB_For7545_01"), "固定：不输出系统时钟");
    auto* gb2 = fixed_setting(this, group(QStringLiteral("T1自动重载功能设置："), "GB_For7545_02"), "固定：溢出后重载");
    auto* gb3 = fixed_setting(this, group(QStringLiteral("LVR模式设置："), "GB_For7545_03"), "固定：低功耗模式下关闭");
    QGroupBox* gb4 = nullptr;
    if (three)
        gb4 = fixed_setting(this, group(QStringLiteral("端口输入功能设置："), "GB_For7545_04"),
                            "固定：P0和P16/P17输入功能关闭");
    // The parent group boxes go into the sets, so that hiding one hides a whole radio pair
    // together with its title.
    QWidget* g2 = MCUSEL_0->parentWidget();
    QWidget* g3 = rdport.first->parentWidget();
    QWidget* g4 = MCUSEL_00->parentWidget();
    QWidget* g14 = odsel.first->parentWidget();
    // sets_[m] is the widget set shown for mode m: 0 is the own mode, 1 the 7575 box, 2 the 7505
    // box and 3 the 7545 box. Some widgets belong to several sets (Page, and the RDPORT and
    // compatible-MCU groups).
    sets_ = {
        {label10, OSCM, g2},
        {g3, g4, label6, OSCM_7575, g14, gb7575},
        {lblPage, Page, g3, g4, label11, label16, OSCM_7545, g14, gb2, gb3},
        {lblPage, Page, label8, HIRCDS, g3, g4, label11, label16, OSCM_7545, g14, gb1, gb2, gb3},
    };
    // On three-box forms, mode 3 gets the port-input note; on two-box forms it gets the P0
    // resistor and P0 mode groups, which only those forms build.
    if (three)
        sets_[3].push_back(gb4);
    else {
        sets_[3].push_back(p0res.first->parentWidget());
        sets_[3].push_back(p0mod.first->parentWidget());
    }

    // common fields
    numbered(lock_slot(4), VLVRS, rows_of(4, 2, 0, {1, 2, 3, 5, 6}));
    pair12(lock_slot(5), rpu, 4, 3);
    pair12(lock_slot(6), wdtm, 4, 4);
    pair12(lock_slot(7), rst, 4, 5);
    pair12(lock_slot(8), smten, 4, 6);
    pair12(lock_slot(9), smtsel, 4, 7);
    numbered(lock_slot(10), WDTT, rows_of(5, 1, 0, {0, 1, 2, 3}));
    pair12(lock_slot(11), encr, 5, 3);
    numbered(lock_slot(15), HIRCFS, rows_of(8, 5, 3, {0, 1, 2, 3, 4, 5}));
    pair12(page_slot(1), fcpus, 8, 7);
    // fixed bits, then the mode with the bits it sets in other bytes
    add<StepField>(nullptr, [this, three](EncodeContext& ctx) {
        // Bytes 1, 3 and 7 are written whole. The masks clear bits 7, 6 and 4 of bytes 5 and 9 and
        // bits 7..5 of byte 11, none of which a field here writes.
        auto& o = ctx.option;
        o[1] = 0x25;
        o[3] = 0x1A;
        o[5] &= static_cast<uint8_t>(~0xD0);
        o[7] = 0x1F;
        o[9] &= static_cast<uint8_t>(~0xD0);
        o[11] &= static_cast<uint8_t>(~0xE0);
        // On two-box forms, byte 10 bit 6 is left to P0MOD, which writes it in mode 3.
        if (three) o[10] &= static_cast<uint8_t>(~0x40);
        const int m = mode();
        // texts and byte 11 bits 2..0 by mode
        static const char* text7395[] = {"1", "2", "2", "3"};
        static const char* text7325[] = {"1", "2", "3", "4"};
        static const int code7395[] = {4, 2, 2, 1};
        static const int code7325[] = {4, 2, 3, 1};
        // Page slot 12 keeps the mode as text. Two-box forms record "1", "2" and "3" for modes 0,
        // 1 and 3 (mode 2 cannot occur there), while three-box forms record "1" to "4".
        page_slot(12)() = three ? text7325[m] : text7395[m];
        // Byte 11 bits 2..0 take 4, 2, 3 or 1 by mode on three-box forms. Two-box forms differ
        // only in mode 2, which never arises there.
        write_bits(o, bits(11, 2, 0, three ? code7325[m] : code7395[m]), ctx.mode);
        // Mode 0 has no active Page, RDPORT, HIRCDS or ODSEL field. So byte 0 bits 2..0 get 5 (the
        // OTP page value), and byte 8 bits 2..0, byte 8 bit 6 and byte 10's ODSEL and P0 bits are
        // cleared.
        if (m == 0) {
            write_bits(o, bits(0, 2, 0, 5), ctx.mode);
            write_bits(o, bits(8, 2, 0, 0), ctx.mode);
            write_bits(o, bit(8, 6, 0), ctx.mode);
            write_bits(o, three ? bit(10, 4, 0) : bits(10, 5, 4, 0), ctx.mode);
        } else if (m == 1) {
            // Mode 1 takes byte 8 bits 2..0 from OSCM_7575 but still has no Page field, so only
            // byte 0 is set here.
            write_bits(o, bits(0, 2, 0, 5), ctx.mode);
        } else if (m == 2 && three) {
            // Mode 2 has no HIRCDS field, so byte 8 bits 2..0 are cleared; mode 3 leaves them to
            // HIRCDS.
            write_bits(o, bits(8, 2, 0, 0), ctx.mode);
        }
    });
    // Builds a predicate that calls mode() each time it is asked, so a field's gate follows the
    // boxes as they change. The list is copied into a vector because an initializer_list's backing
    // array does not outlive the call.
    auto in = [this](std::initializer_list<int> modes) {
        return [this, modes = std::vector<int>(modes)] {
            const int m = mode();
            return std::find(modes.begin(), modes.end(), m) != modes.end();
        };
    };
    // own mode: MCUSEL_0 "2" (bit 1 cleared), MCUSEL_1 "3"
    add<WhenField>(in({0}), std::make_unique<RadioField>(page_slot(2), std::vector<QAbstractButton*>{MCUSEL_0, MCUSEL_1},
                                                         std::vector<Choice>{{"2", {bit(9, 1, 0)}}, {"3", {}}}, 1, 1));
    // The own-mode oscillator items write byte 10 bits 3..0. For example, the 16MHz crystal writes
    // 0x8 and the plain HIRC writes 0xF.
    numbered(page_slot(4), OSCM, rows_of(10, 3, 0, {0x8, 0x9, 0x1, 0x2, 0x3, 0xC, 0x5, 0xE, 0xF}), in({0}));
    // the mode of the Checkbox_7575 model
    std::vector<BitsList> osc7575;
    // The divided HIRC items 5 to 10 share byte 10 code 0xF and differ only in byte 8 bits 2..0:
    // 0, 1, 2, 3, 5 and 6 for ÷1 to ÷64, with no ÷16 item.
    const int b10[] = {0x3, 0x1, 0xE, 0x5, 0x2, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0x9, 0x8};
    const int b8[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 5, 6, 0, 0};
    // For example, item 7 (HIRC ÷4) writes 0xF into byte 10 bits 3..0 and 2 into byte 8 bits 2..0.
    for (int i = 0; i < 13; ++i) osc7575.push_back({bits(10, 3, 0, b10[i]), bits(8, 2, 0, b8[i])});
    numbered(page_slot(10), OSCM_7575, osc7575, in({1}));
    // the compatible modes
    numbered(lock_slot(0), Page, rows_of(0, 2, 0, {5, 3, 2}), in({2, 3}));
    // HIRCDS writes its index 0 to 7 into byte 8 bits 2..0 and takes part only in mode 3, the one
    // set that shows it.
    numbered(lock_slot(14), HIRCDS, rows_of(8, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7}), in({3}));
    pair12(page_slot(0), rdport, 8, 6, in({1, 2, 3}));
    // The compatible pair writes 0 or 1 into byte 9 bits 1..0. It shares page slot 2 with the
    // own-mode pair above, but the two gates never hold at the same time.
    add<WhenField>(in({1, 2, 3}),
                   std::make_unique<RadioField>(page_slot(2), std::vector<QAbstractButton*>{MCUSEL_00, MCUSEL_01},
                                                std::vector<Choice>{{"1", {bits(9, 1, 0, 0)}}, {"2", {bits(9, 1, 0, 1)}}},
                                                -1, 1));
    // For example, the 32K crystal writes 0x3 into byte 10 bits 3..0 and the plain HIRC writes
    // 0xF.
    numbered(page_slot(11), OSCM_7545, rows_of(10, 3, 0, {0x3, 0x2, 0x1, 0x9, 0x8, 0xE, 0x5, 0xF}), in({2, 3}));
    pair12(page_slot(6), odsel, 10, 4, in({1, 2, 3}));
    if (!three) {
        pair12(page_slot(7), p0res, 10, 5, in({3}));
        pair12(page_slot(8), p0mod, 10, 6, in({3}));
    }
    // the boxes last: ticking one shows its mode
    add<StepField>(
        [this, three] {
            // Maps the recorded text back to a box. "2" always means 7575; "3" means the 7505 box
            // on three-box forms and 7545 on two-box forms; "4" means 7545 only on three-box
            // forms. Any other text ticks no box, which is mode 0.
            const std::string& t = page_slot(12)();
            QCheckBox* tick = nullptr;
            if (t == "2")
                tick = Checkbox_7575;
            else if (t == "3")
                tick = three ? Checkbox_7505 : Checkbox_7545;
            else if (t == "4" && three)
                tick = Checkbox_7545;
            // setChecked does not emit clicked, so compatibilityClick does not run, and apply_mode
            // is called directly instead.
            for (QCheckBox* b : boxes_) b->setChecked(b == tick);
            apply_mode();
        },
        nullptr);
}

// Ticking a box unticks the others, so at most one stays ticked. Unticking leaves none, which
// mode() reads as the own mode 0.
void SwitchDialog::compatibilityClick(QCheckBox* box) {
    if (box->isChecked())
        for (QCheckBox* b : boxes_)
            if (b != box) b->setChecked(false);
    apply_mode();
}

void SwitchDialog::apply_mode() {
    // NoBoxes and DriveModes never fill sets_, so they stop here.
    if (sets_.empty()) return;
    const int m = mode();
    // Every other set is hidden before the current one is shown, so a widget shared with the
    // current set ends up visible. For example, moving from mode 2 to mode 3 keeps Page shown.
    for (size_t i = 0; i < sets_.size(); ++i)
        if (static_cast<int>(i) != m)
            for (QWidget* w : sets_[i]) w->setVisible(false);
    for (QWidget* w : sets_[static_cast<size_t>(m)]) w->setVisible(true);
    refit();
}

void SwitchDialog::show_extra() {
    // This returns for NoBoxes. DriveModes has an empty boxes_ but still labels its hidden boxes.
    if (boxes_.empty() && !Checkbox_7575) return;
    auto name = [](Model m) { return QStringLiteral("兼容") + QString::fromStdString(slot(m)) + QStringLiteral("选项"); };
    if (Checkbox_7575) Checkbox_7575->setText(name(Model::QX65P7575));
    if (Checkbox_7505) Checkbox_7505->setText(name(Model::QX65P7505));
    if (Checkbox_7545) Checkbox_7545->setText(name(Model::QX65P7545));
    // When the working state's mode_flag is "YES", the four chip-mode radios take their texts from
    // ws(). The step is skipped while MCUSEL_00 is null.
    if (MCUSEL_00 && ws().mode_flag == "YES") {
        MCUSEL_00->setText(QString::fromStdString(ws().mode_yl));
        MCUSEL_01->setText(QString::fromStdString(ws().mode_fl));
        MCUSEL_0->setText(QString::fromStdString(ws().mode_fl));
        MCUSEL_1->setText(QString::fromStdString(ws().mode_sx));
    }
}

// ---- NoBoxes layout

void SwitchDialog::build_7358() {
    auto* top = group(QString());
    PAGE = list(top, "PAGE", {"1K容量MTP模式，第1次烧录", "1K容量MTP模式，第2次烧录", "2K容量OTP模式"},
                QStringLiteral("PAGE选择："));
    VLVRS = list(top, "VLVRS", {"3.0V", "2.7V", "2.4V", "2.0V", "1.8V"}, QStringLiteral("LVR电压选择："));
    auto cpr = pair(QString(), "CPRSPT_0", QStringLiteral("慢速响应（50us）"), "CPRSPT_1", QStringLiteral("快速响应（2us）"));
    auto wdtm = pair(QString(), "WDTM_0", QStringLiteral("WDT始终关闭"), "WDTM_1", QStringLiteral("WDT始终开启"));
    auto rst = pair(QString(), "RSTEN_0", QStringLiteral("P13用作I/O脚"), "RSTEN_1", QStringLiteral("P13用作复位脚"));
    auto smtsel = pair(QString(), "SMTSEL_0", QStringLiteral("1.77V/1.10V"), "SMTSEL_1", QStringLiteral("0.7VDD/0.3VDD"));
    auto* more = group(QString());
    WDTT = list(more, "WDTT",
                {"上电延时=36ms， TWDT=72ms", "上电延时=144ms，TWDT=288ms", "上电延时=2.2ms，TWDT=4.5ms",
                 "上电延时=9ms， TWDT=18ms"},
                QStringLiteral("WDT时间选择："));
    auto encr = pair(QString(), "ENCR_0", QStringLiteral("程序代码加密"), "ENCR_1", QStringLiteral("程序代码不加密"));
    HIRCDS = list(more, "HIRCDS", {"FOSC=FHIRC/1", "FHIRC/2", "FHIRC/4", "FHIRC/8", "FHIRC/16", "FHIRC/32"},
                  QStringLiteral("HIRC分频选择："));
    auto* mcu = group(QStringLiteral("芯片模式选择"));
    QRadioButton* m00 = radio(mcu, "MCUSEL_00", QStringLiteral("汇编模式"));
    QRadioButton* m01 = radio(mcu, "MCUSEL_01", QStringLiteral("C编译模式"));
    QRadioButton* m11 = radio(mcu, "MCUSEL_11", QStringLiteral("兼容模式"));
    auto* osc = group(QString());
    OSCM = list(osc, "OSCM",
                {"单时钟模式：外部16M晶体振荡器（支持外部10MHz~16MHz晶振）", "单时钟模式：外部8M晶体振荡器（支持外部6MHz~10MHz晶振）",
                 "单时钟模式：外部4M晶体振荡器（支持外部4MHz~6MHz晶振）", "单时钟模式：外部455K晶体振荡器（支持外部455KHz晶振）",
                 "单时钟模式：外部32K晶体振荡器（支持外部32768Hz晶振）", "双时钟模式：内部HIRC+内部LIRC",
                 "双时钟模式：内部HIRC+外部32K晶体振荡器", "单时钟模式：内部低频RC振荡器LIRC", "单时钟模式：内部高频RC振荡器HIRC",
                 "单时钟模式：外部RC振荡器ERC（支持外部0~4MHz RC振荡器）"},
                QStringLiteral("振荡器模式选择："));
    auto fcpus = pair(QString(), "FCPUS_0", QStringLiteral("FCPU=FOSC/2"), "FCPUS_1", QStringLiteral("FCPU=FOSC/4"));
    FCPUS_0 = fcpus.first;
    FCPUS_1 = fcpus.second;

    // The PAGE items run first MTP pass, second MTP pass, then OTP, so the byte 0 codes are 3, 2
    // and 5, in a different order from build_switch's Page.
    add<ListField>(lock_slot(0), PAGE,
                   std::vector<Choice>{{"1", field(0, 2, 0, 3)}, {"2", field(0, 2, 0, 2)}, {"3", field(0, 2, 0, 5)}}, 2,
                   -1);
    // VLVRS runs downward from 3.0V, so the codes 2, 3, 4, 6 and 7 go into byte 4 bits 2..0. For
    // example, 1.8V writes 7.
    numbered(lock_slot(4), VLVRS, rows_of(4, 2, 0, {2, 3, 4, 6, 7}));
    pair12(lock_slot(15), cpr, 4, 3);
    pair12(lock_slot(6), wdtm, 4, 4);
    pair12(lock_slot(7), rst, 4, 5);
    pair12(lock_slot(9), smtsel, 4, 7);
    numbered(lock_slot(10), WDTT, rows_of(5, 1, 0, {0, 1, 2, 3}));
    pair12(lock_slot(11), encr, 5, 3);
    // HIRCDS writes 0 to 5 into byte 7 bits 2..0, the bits the final step keeps.
    numbered(lock_slot(14), HIRCDS, rows_of(7, 2, 0, {0, 1, 2, 3, 4, 5}));
    // The three chip modes write 0, 1 or 3 into byte 9 bits 1..0, the bits the final step keeps.
    add<RadioField>(page_slot(2), std::vector<QAbstractButton*>{m00, m01, m11},
                    std::vector<Choice>{{"1", field(9, 1, 0, 0)}, {"2", field(9, 1, 0, 1)}, {"3", field(9, 1, 0, 3)}}, 2,
                    2);
    // byte 10 whole and byte 11 bit 1 (cleared for the external RC entry only)
    const int whole[] = {0x88, 0x89, 0x91, 0xB2, 0xE3, 0xFC, 0xE5, 0xFE, 0xFF, 0x9F};
    std::vector<BitsList> osc_rows;
    // For example, item 0 (16M crystal) writes 0x88 into byte 10 and sets byte 11 bit 1.
    for (int i = 0; i < 10; ++i) osc_rows.push_back({bits(10, 7, 0, whole[i]), bit(11, 1, i == 9 ? 0 : 1)});
    numbered(page_slot(4), OSCM, osc_rows);
    pair12(page_slot(1), fcpus, 11, 0);
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        auto& o = ctx.option;
        o[1] = 0x25;
        o[2] = 0xDF;
        o[3] = 0x1A;
        o[5] &= static_cast<uint8_t>(~0xD0);
        o[7] = static_cast<uint8_t>((o[7] & 0x07) | 0x18);  // bits 7-3 = 00011
        // Keeps the chip-mode bits 1..0 and ORs in 0x2C. For example, C-compile mode (01) gives
        // 0x2D.
        o[9] = static_cast<uint8_t>((o[9] & 0x03) | 0x2C);
        // Keeps bit 0 (FCPU) and bit 1 (oscillator) and ORs in 0x1C. For example, with both set
        // the result is 0x1F.
        o[11] = static_cast<uint8_t>((o[11] & 0x03) | 0x1C);
    });
}

// ---- DriveModes layout

void SwitchDialog::build_7685() {
    // The compatibility boxes sit in a group that is never shown; OK does not read them.
    auto* cmp = group(QStringLiteral("芯片兼容设置"), "GroupBox1");
    Checkbox_7575 = check(cmp, "Checkbox_7575", QString());
    Checkbox_7505 = check(cmp, "Checkbox_7505", QString());
    Checkbox_7545 = check(cmp, "Checkbox_7545", QString());
    cmp->setVisible(false);
    auto* top = group(QString());
    VLVRS = list(top, "VLVRS", {"000：LVR关闭", "001：1.8V", "010：2.0V", "101：2.7V"}, QStringLiteral("LVR电压选择："));
    auto rpu = pair(QString(), "RPUSEL_0", QStringLiteral("80K"), "RPUSEL_1", QStringLiteral("20K"));
    auto wdtm = pair(QString(), "WDTM_0", QStringLiteral("WDT始终关闭"), "WDTM_1", QStringLiteral("WDT始终开启"));
    auto rst = pair(QString(), "RSTEN_0", QStringLiteral("P13用作I/O脚"), "RSTEN_1", QStringLiteral("P13用作复位脚"));
    auto smten = pair(QString(), "SMTEN_0", QStringLiteral("SMT功能关闭"), "SMTEN_1", QStringLiteral("SMT功能开启"));
    auto smtsel = pair(QString(), "SMTSEL_0", QStringLiteral("1.77V/1.10V"), "SMTSEL_1", QStringLiteral("0.7VDD/0.3VDD"));
    auto* more = group(QString());
    WDTT = list(more, "WDTT",
                {"100：WDT溢出时间=72ms", "101：WDT溢出时间=288ms", "110：WDT溢出时间=4.5ms", "111：WDT溢出时间=18ms"},
                QStringLiteral("WDT时间选择："));
    auto encr = pair(QString(), "ENCR_0", QStringLiteral("程序代码加密"), "ENCR_1", QStringLiteral("程序代码不加密"));
    HIRCFS = list(more, "HIRCFS", {"16MHz", "8MHz", "4MHz", "2MHz", "1MHz"}, QStringLiteral("HIRC频率选择："));
    auto fcpus = pair(QString(), "FCPUS_0", QStringLiteral("FCPU=FOSC/2"), "FCPUS_1", QStringLiteral("FCPU=FOSC/4"));
    FCPUS_0 = fcpus.first;
    FCPUS_1 = fcpus.second;
    auto* drv = group(QString());
    DRVS0 = list(drv, "DRVS0",
                 {"000：8mA/11mA", "001：15mA/20mA", "010：50mA/50mA", "011：110mA/120mA", "100：180mA/150mA",
                  "101：250mA/190mA", "110：270mA/210mA", "111：300mA/230mA"},
                 QStringLiteral("驱动能力选择："));
    DRVS1 = list(drv, "DRVS1", {"0：3mA/5mA", "1：15/20mA"});
    OSCM = list(drv, "OSCM",
                {"100：双时钟模式：内部HIRC+内部LIRC", "101：双时钟模式：内部HIRC + 外部32K晶体振荡器",
                 "111：单时钟模式：内部高频RC振荡器HIRC"},
                QStringLiteral("振荡器模式选择："));

    // Each slot text is its code plus one: codes 0, 1, 2 and 5 record "1", "2", "3" and "6", the
    // same codes the items show as prefixes.
    add<ListField>(lock_slot(4), VLVRS,
                   std::vector<Choice>{{"1", field(4, 2, 0, 0)}, {"2", field(4, 2, 0, 1)}, {"3", field(4, 2, 0, 2)},
                                       {"6", field(4, 2, 0, 5)}},
                   -1, -1);
    pair12(lock_slot(5), rpu, 4, 3);
    pair12(lock_slot(6), wdtm, 4, 4);
    pair12(lock_slot(7), rst, 4, 5);
    pair12(lock_slot(8), smten, 4, 6);
    pair12(lock_slot(9), smtsel, 4, 7);
    numbered(lock_slot(10), WDTT, rows_of(5, 1, 0, {0, 1, 2, 3}));
    pair12(lock_slot(11), encr, 5, 3);
    numbered(lock_slot(15), HIRCFS, rows_of(8, 5, 3, {0, 1, 2, 3, 4}));
    pair12(page_slot(1), fcpus, 8, 7);
    std::vector<Choice> drv0;
    // DRVS0 entry i writes i into byte 11 bits 2..0, matching its three-bit prefix. DRVS1 writes
    // byte 11 bit 3 below.
    for (int i = 0; i < 8; ++i) drv0.push_back({std::to_string(i + 1), field(11, 2, 0, i)});
    add<ListField>(page_slot(10), DRVS0, drv0, 7, -1);
    add<ListField>(page_slot(11), DRVS1, std::vector<Choice>{{"1", {bit(11, 3, 0)}}, {"2", {bit(11, 3, 1)}}}, 1, -1);
    // The texts "5", "6" and "8" are one more than the item codes 100, 101 and 111. Each item
    // writes byte 10 bit 3 and bits 1..0 as 1 and 0, 0 and 1, or 1 and 3.
    add<ListField>(page_slot(4), OSCM,
                   std::vector<Choice>{{"5", {bit(10, 3, 1), bits(10, 1, 0, 0)}},
                                       {"6", {bit(10, 3, 0), bits(10, 1, 0, 1)}},
                                       {"8", {bit(10, 3, 1), bits(10, 1, 0, 3)}}},
                   -1, -1);
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        auto& o = ctx.option;
        // Byte 0 is set whole because this layout has no page choice. The masks on bytes 8, 10 and
        // 11 clear only bits no field here writes: byte 8 bits 6 and 2..0, byte 10 bits 6 and 4,
        // and byte 11 bits 7..5.
        o[0] = 0xFD;
        o[1] = 0x25;
        o[3] = 0x1A;
        o[5] &= static_cast<uint8_t>(~0xD0);
        o[7] = 0x1F;
        o[8] &= static_cast<uint8_t>(~0x47);
        o[9] = 0x2F;
        o[10] &= static_cast<uint8_t>(~0x50);
        o[11] &= static_cast<uint8_t>(~0xE0);
    });
}

// ---- checks

void SwitchDialog::checks(Checks& c) {
    switch (kind_) {
    case SwitchLayout::TwoBoxes:
    case SwitchLayout::ThreeBoxes: check_switch(c); break;
    case SwitchLayout::NoBoxes: check_7358(c); break;
    case SwitchLayout::DriveModes: check_7685(c); break;
    }
}

namespace {
// The CPU clock in kHz of the internal high-frequency RC, or -1 when a box shows no entry.
int hirc_cpu_khz(const QComboBox* hircfs, const QRadioButton* fcpus0, int divider) {
    // For example, 8MHz (entry 1) with divider 2 and FCPUS_0 ticked gives 8000 / 2 / 2 = 4000.
    // Integer division makes 455K with FOSC/4 give 113.
    static const int khz[] = {16000, 8000, 4000, 2000, 1000, 455};
    const int i = hircfs->currentIndex();
    if (i < 0 || i > 5 || divider <= 0) return -1;
    return khz[i] / divider / (fcpus0->isChecked() ? 2 : 4);
}
} // namespace

// Finds a minimum LVR from the active oscillator list: crystals set it directly, and HIRC entries
// set a divider so that the CPU clock decides it. Modes 2 and 3 share OSCM_7545.
void SwitchDialog::check_switch(Checks& c) {
    // minimum in tenths of a volt: 30, 23, 20 or 0 (none)
    const int m = mode();
    int minimum = 0, divider = 0;
    auto by_clock = [&](int div) { divider = div; };
    if (m == 0) {
        // Own list: the 16MHz crystal needs 3.0V, 8MHz needs 2.3V, and 4MHz and 455K need 2.0V.
        // The HIRC entries go by clock, and 32768Hz and LIRC impose nothing.
        switch (OSCM->currentIndex()) {
        case 0: minimum = 30; break;
        case 1: minimum = 23; break;
        case 2:
        case 3: minimum = 20; break;
        case 5:
        case 6:
        case 8: by_clock(1); break;
        default: break;
        }
    } else if (m == 1) {
        // The divisor for each OSCM_7575 item: HIRC with RTC and the divided HIRC items 5 to 10
        // get 1 to 64, and crystals and LIRC get 0. The bounds check keeps an empty box (index -1)
        // out of the table.
        static const int div7575[] = {0, 0, 0, 1, 0, 1, 2, 4, 8, 32, 64, 0, 0};
        const int i = OSCM_7575->currentIndex();
        if (i == 12) minimum = 30;
        else if (i == 11) minimum = 23;
        else if (i == 1 || i == 4) minimum = 20;
        else if (i >= 0 && i < 13 && div7575[i] > 0) by_clock(div7575[i]);
    } else {
        const int i = OSCM_7545->currentIndex();
        if (i == 4) minimum = 30;
        else if (i == 3) minimum = 23;
        else if (i == 1 || i == 2) minimum = 20;
        else if (i == 6) by_clock(1);
        else if (i == 7) {
            // Only mode 3 applies the HIRCDS divider to the plain HIRC entry; for example, HIRCDS
            // index 3 gives divider 8.
            if (m == 2)
                by_clock(1);
            else if (HIRCDS->currentIndex() >= 0)
                by_clock(1 << HIRCDS->currentIndex());
        }
    }
    // For example, HIRC at 16MHz with divider 2 and FCPUS_0 ticked gives 16000 / 2 / 2 = 4000 kHz,
    // so the minimum becomes 2.3V. A clock of -1 drops the check.
    if (divider > 0) {
        const int f = hirc_cpu_khz(HIRCFS, FCPUS_0, divider);
        minimum = f < 0 ? 0 : f >= 8000 ? 30 : f >= 4000 ? 23 : 20;
    }
    const int v = VLVRS->currentIndex();  // 1.8, 2.0, 2.3, 2.7, 3.0
    if (v < 0 || minimum == 0) return;
    // A 3.0V minimum refuses VLVRS entries 0 to 3, 2.3V refuses 1.8V and 2.0V, and 2.0V refuses
    // only 1.8V.
    if (minimum == 30 && v <= 3) c.error(lvr_message("3.0V", false));
    else if (minimum == 23 && v <= 1) c.error(lvr_message("2.3V", false));
    else if (minimum == 20 && v == 0) c.error(lvr_message("2.0V", false));
}

void SwitchDialog::check_7358(Checks& c) {
    // VLVRS runs downwards: 3.0, 2.7, 2.4, 2.0, 1.8 (entries 0..4)
    int minimum_entry = -1;  // the entry of the minimum; entries after it are refused
    // The 16M, 8M and 4M/455K crystals give minimum entries 0, 2 and 3. The HIRC items 5, 6 and 8
    // depend on the divider and FCPU, while 32K, LIRC and ERC set nothing.
    const int o = OSCM->currentIndex();
    if (o == 0) minimum_entry = 0;
    else if (o == 1) minimum_entry = 2;
    else if (o == 2 || o == 3) minimum_entry = 3;
    else if (o == 5 || o == 6 || o == 8) {
        const int d = HIRCDS->currentIndex();
        const bool fast = FCPUS_0->isChecked();
        // Undivided HIRC with FOSC/2 needs 2.7V (entry 1). Undivided with FOSC/4, ÷2, or ÷4 with
        // FOSC/2 need 2.0V (entry 3). Slower settings need nothing.
        if (d == 0 && fast) minimum_entry = 1;
        else if ((d == 0 && !fast) || d == 1 || (d == 2 && fast)) minimum_entry = 3;
    }
    if (minimum_entry < 0) return;
    const int v = VLVRS->currentIndex();
    static const char* volts[] = {"3.0V", "2.7V", "2.4V", "2.0V"};
    // the 16M crystal with no VLVRS entry still gives the 3.0V message
    if ((v < 0 && o == 0) || v > minimum_entry) c.error(lvr_message(volts[minimum_entry], true));
}

void SwitchDialog::check_7685(Checks& c) {
    // An empty OSCM skips the check. Every listed item runs on HIRC, so the HIRC frequency and
    // FCPU alone set the limit.
    if (OSCM->currentIndex() < 0) return;
    const int f = HIRCFS->currentIndex();
    const bool fast = FCPUS_0->isChecked();
    int refused_below = 0;  // VLVRS entries 0 .. refused_below-1 are refused
    const char* volts = nullptr;
    if (f == 0 && fast) {
        // 16MHz with FOSC/2 refuses LVR off, 1.8V and 2.0V, leaving only 2.7V.
        refused_below = 3;
        volts = "2.7V";
    } else if ((f == 0 && !fast) || f == 1 || (f == 2 && fast)) {
        // 16MHz with FOSC/4, 8MHz, or 4MHz with FOSC/2 refuse LVR off and 1.8V.
        refused_below = 2;
        volts = "2.0V";
    } else if ((f == 2 && !fast) || (f == 3 && fast)) {
        // 4MHz with FOSC/4 or 2MHz with FOSC/2 refuse only LVR off. Slower clocks refuse nothing.
        refused_below = 1;
        volts = "1.8V";
    }
    const int v = VLVRS->currentIndex();
    if (volts && v >= 0 && v < refused_below) c.error(lvr_message(volts, false));
}

} // namespace optdlg
