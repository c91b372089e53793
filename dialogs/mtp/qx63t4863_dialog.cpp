/*
 * Builds the QX63T4863 option form from watchdog, MCLRE, oscillator, LVR, divider, encryption and
 * touch-voltage fields, sixteen lock boxes, the erase mode, a burn option, sixteen page boxes and
 * the erase type, each tied to option-byte bits and a slot. The option fields and lock boxes are
 * gathered in option_controls_; the page boxes and erase-type radios go in erase_controls_.
 * ERSModeClick enables these two sets by erase mode, and the page boxes by erase type. It runs on
 * clicks of the five mode and type radios and, through step fields, at show.
 */
#include "dialogs/mtp/qx63t4863_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TFrmCfgQX63T4863* FrmCfgQX63T4863 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

namespace {
// Sixteen boxes captioned "15" .. "0" in two rows, box 0 hidden.
std::array<QCheckBox*, 16> boxes(QGroupBox* box, const char* prefix) {
    std::array<QCheckBox*, 16> out{};
    // The group's existing layout is deleted first, because Qt does not install a second layout on
    // a widget that already has one.
    delete box->layout();
    auto* grid = new QGridLayout(box);
    for (int n = 15; n >= 0; --n) {
        const std::string name = prefix + std::to_string(n);
        auto* c = new QCheckBox(QString::number(n), box);
        c->setObjectName(QString::fromStdString(name));
        // Boxes 15..8 fill row 0 and boxes 7..0 fill row 1, with the highest number leftmost: box
        // 15 goes to column 0, box 8 to column 7, and box 0 to row 1, column 7.
        grid->addWidget(c, n >= 8 ? 0 : 1, 7 - (n % 8));
        // out is indexed by box number, not by creation order, so out[n] is the box captioned n.
        out[static_cast<size_t>(n)] = c;
    }
    out[0]->setVisible(false);
    return out;
}
} // namespace

TFrmCfgQX63T4863::TFrmCfgQX63T4863() : MtpForm("TFrmCfgQX63T4863", Model::QX63T4863) {
    std::vector<QWidget*> options;
    auto* wdt = group(QStringLiteral("WDT 设置"));
    for (auto* r : watchdog(wdt, 0, 1, 2)) options.push_back(r);
    // The index is split across two bytes: i >> 1 goes to byte 1 bit 5 and i & 1 to byte 0 bit 2.
    // For example, index 2 writes 1 and 0.
    auto* WDTSelect = listField(wdt, "WDTSelect",
                                {"PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=64ms TWDT=2048ms", "PWRT=256ms TWDT=4096ms"},
                                QStringLiteral("WDT时间选择："), slot(&WorkingState::Fs_message),
                                counted(4, [](int i) { return BitsList{bit(1, 5, i >> 1), bit(0, 2, i & 1)}; }), 0, 0);
    options.push_back(WDTSelect);
    auto rst = radioField(group(QStringLiteral("MCLRE 设置")), slot(&WorkingState::p12f_message),
                          {"RadbQX65P58rstOn", "RadbQX65P58rstOff"},
                          {QStringLiteral("P12作为复位脚"), QStringLiteral("P12作为IO")},
                          {{"ON", {bit(0, 7, 1)}}, {"OFF", {bit(0, 7, 0)}}}, 1, 1);
    options.insert(options.end(), rst.begin(), rst.end());
    // Radios without captions, each beside a two-line label.
    auto* oscm = group(QStringLiteral("OSCM"));
    auto osc = radioField(oscm, slot(&WorkingState::freq_message), {"tbOSCM00", "tbOSCM01", "tbOSCM10"}, {},
                          {{"1", {bits(1, 1, 0, 0)}}, {"2", {bits(1, 1, 0, 1)}}, {"3", {bits(1, 1, 0, 2)}}}, 2, 2);
    const char* osc_labels[] = {"内部高频RC\n与内部低频RC", "内部高频IRC\n与外部低频模式", "外部高频\n与内部低频RC"};
    // The layout that radioField built is replaced by a grid with one radio and one label per row;
    // each label is the buddy of its radio.
    delete oscm->layout();
    auto* grid = new QGridLayout(oscm);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(osc[static_cast<size_t>(i)], i, 0);
        auto* l = new QLabel(QString::fromUtf8(osc_labels[i]), oscm);
        l->setBuddy(osc[static_cast<size_t>(i)]);
        grid->addWidget(l, i, 1);
    }
    options.insert(options.end(), osc.begin(), osc.end());
    auto* lists = group(QString());
    auto* BORSEL = listField(lists, "BORSEL",
                             {"000:1.60V", "001:1.85V", "010:2.05V", "011:2.18V", "100:2.32V", "101:2.45V",
                              "110:3.05V", "111:3.60V"},
                             QStringLiteral("LVR复位电压选择："), slot(&WorkingState::lvrs_message),
                             named({"1.5V", "1.8V", "2.0V", "2.2V", "2.4V", "2.6V", "3.0V", "3.6V"},
                                   [](int i) { return BitsList{bits(1, 4, 2, i)}; }),
                             7, 7);
    // The list starts at code 010, so index i writes i + 2 into byte 0 bits 6..4. Index 0 is
    // Fosc/8, and the default 5 is code 111.
    auto* clk = listField(lists, "qx65p58clk",
                          {"010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64", "110:Fosc/128", "111:Fosc/256"},
                          QStringLiteral("时钟分频选择："), slot(&WorkingState::xt_message),
                          named({"4M", "2M", "1M", "500K", "455K", "32K"},
                                [](int i) { return BitsList{bits(0, 6, 4, i + 2)}; }),
                          5, 5);
    auto dencr = radioField(group(QStringLiteral("DENCR")), slot(&WorkingState::LCD_message), {"rbDENCR0", "rbDENCR1"},
                            {QStringLiteral("代码加密"), QStringLiteral("代码不加密")},
                            {{"1", {bit(1, 7, 0)}}, {"2", {bit(1, 7, 1)}}}, 1, 1);
    auto* VLDO = listField(lists, "VLDO", {"00:2.1V", "01:2.4V", "10:2.7V", "11:3.0V"},
                           QStringLiteral("触摸按键模块工作电压"), slot(&WorkingState::Fsys_message),
                           counted(4, [](int i) { return BitsList{bits(3, 1, 0, i)}; }), 3, 3);
    options.insert(options.end(), {BORSEL, clk, dencr[0], dencr[1], VLDO});
    clear_step({{3, 0xFB}});

    // Lock boxes: ticked clears the bit. Box 0 is hidden and cleared at show.
    lock = boxes(group(QStringLiteral("LOCK")), "lock");
    for (int n = 0; n < 16; ++n) {
        // Lock box n maps to byte 8 + n / 8, bit n % 8: box 0 is byte 8 bit 0, and box 15 is byte
        // 9 bit 7.
        const int byte = 8 + n / 8, b = n % 8;
        add<CheckField>(lock_slot(n), lock[static_cast<size_t>(n)], Choice{"2", {bit(byte, b, 0)}},
                        Choice{"1", {bit(byte, b, 1)}});
        options.push_back(lock[static_cast<size_t>(n)]);
    }
    // The user cannot change box 0 because it is hidden; this show step unchecks it.
    add<StepField>([this] { lock[0]->setChecked(false); }, nullptr);

    auto* mode = group(QStringLiteral("擦除模式"));
    ERSMode0 = radio(mode, "ERSMode0", QStringLiteral("先擦除后编程"));
    ERSMode2 = radio(mode, "ERSMode2", QStringLiteral("擦除"));
    ERSMode1 = radio(mode, "ERSMode1", QStringLiteral("编程"));
    // Choices pair with this vector, not with the creation order above. ERSMode1 (编程) writes 1
    // into byte 12 bits 2..1 with slot "2"; ERSMode2 (擦除) writes 3 with slot "3".
    add<RadioField>(slot(&WorkingState::lvr_message), std::vector<QAbstractButton*>{ERSMode0, ERSMode1, ERSMode2},
                    std::vector<Choice>{{"1", {bits(12, 2, 1, 0)}}, {"2", {bits(12, 2, 1, 1)}}, {"3", {bits(12, 2, 1, 3)}}},
                    2, 2);
    // Show checks the mode radio as a click would: the enabling follows.
    add<StepField>([this] { ERSModeClick(); }, nullptr);
    radioField(group(QStringLiteral("烧录选项")), slot(&WorkingState::smtsel_message), {"sltype0", "sltype1"},
               {QStringLiteral("裸片烧录"), QStringLiteral("在线烧录")}, {{"1", {bit(13, 0, 0)}}, {"2", {bit(13, 0, 1)}}},
               1, 1);

    // Page boxes: ticked sets the bit. Box 0 is hidden and cleared at show.
    auto* pages = group(QStringLiteral("PAGESL"));
    PAGESL = boxes(pages, "PAGESL");
    for (int n = 0; n < 16; ++n) {
        // Page box n maps to byte 10 + n / 8, bit n % 8, so the page boxes follow the two lock
        // bytes.
        const int byte = 10 + n / 8, b = n % 8;
        add<CheckField>(page_slot(n), PAGESL[static_cast<size_t>(n)], Choice{"2", {bit(byte, b, 1)}},
                        Choice{"1", {bit(byte, b, 0)}});
        erase_controls_.push_back(PAGESL[static_cast<size_t>(n)]);
    }
    add<StepField>([this] { PAGESL[0]->setChecked(false); }, nullptr);
    clear_step({{12, 0xFE}});
    auto type = radioField(group(QStringLiteral("擦除方式")), slot(&WorkingState::pw_message), {"ERSTypeAll", "ERSTypePie"},
                           {QStringLiteral("全擦"), QStringLiteral("块擦")},
                           {{"2", {bit(12, 3, 1)}}, {"1", {bit(12, 3, 0)}}}, 1, 1);
    ERSTypeAll = type[0], ERSTypePie = type[1];
    add<StepField>([this] { ERSModeClick(); }, nullptr);
    erase_controls_.push_back(ERSTypeAll);
    erase_controls_.push_back(ERSTypePie);
    // This is copied only after every option field and lock box has been pushed into options.
    option_controls_ = options;

    // clicked is emitted by user clicks but not by setChecked, so the checks made at show do not
    // reach here; the show steps call ERSModeClick instead.
    for (QRadioButton* r : {ERSMode0, ERSMode1, ERSMode2, ERSTypeAll, ERSTypePie})
        connect(r, &QRadioButton::clicked, this, [this] { ERSModeClick(); });

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

void TFrmCfgQX63T4863::ERSModeClick() {
    // ERSMode0 (erase, then program) enables both sets, and ERSMode1 (program) disables the erase
    // controls. Any other case, ERSMode2 or no mode checked, disables the option controls.
    bool erase = true, option = true;
    if (ERSMode0->isChecked()) {
    } else if (ERSMode1->isChecked()) {
        erase = false;
    } else {
        option = false;
    }
    for (QWidget* w : erase_controls_) w->setEnabled(erase);
    for (QWidget* w : option_controls_) w->setEnabled(option);
    // ERSTypeAll is in erase_controls_, so this branch runs only when the mode allows erasing;
    // otherwise the page boxes keep the state set just above.
    if (ERSTypeAll->isEnabled()) {
        const bool all = ERSTypeAll->isChecked();
        for (QCheckBox* c : PAGESL) {
            c->setEnabled(!all);
            // A full erase unticks every page box, box 0 included, so every page bit encodes as 0.
            if (all) c->setChecked(false);
        }
    }
}
