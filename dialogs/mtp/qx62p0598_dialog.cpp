/*
 * Builds the QX62P0598 form and its checks. Each field binds a radio group or list to a slot and
 * to codes in the option bytes. Clearing steps follow the fields whose bytes they trim, in the
 * order they are registered. The LVR and LVD lists are typed lists: their text must match an item
 * exactly, and a miss reports an error and leaves the bits and slot unchanged. The engineering and
 * compatibility groups are hidden, and the compatibility radios are set from the selected model
 * during encoding.
 */
#include "dialogs/mtp/qx62p0598_dialog.h"

#include "dialogs/lockpage/lock_page.h"

#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>

TfrmCfgQX62P0598* frmCfgQX62P0598 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

namespace {
// The item whose text the list shows (what the user sees or typed), -1 for none.
int shown_item(const QComboBox* l) { return l->findText(l->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive); }


const char* const k32 = "错误：当前配置下LVR最低为3.2V，请重新选择LVR或晶振模式！详见用户手册";
const char* const k27 = "错误：当前配置下LVR最低为2.7V，请重新选择LVR或晶振模式！详见用户手册";

// FOSC items: CO6 bits 4..3, CO6 bits 2..0, CO8 bit 3, CO8 bits 2..0.
struct Osc {
    const char* text;
    int co6hi, co6lo, co8b3, co8lo;
};
// Entry i is FOSC item i; for example, the 32768 crystal writes 2 and 5 into CO6 and 0 and 6 into
// CO8.
const Osc kOsc[] = {
    {"内部RC振荡器", 3, 0, 1, 7},      {"外部晶体振荡器32768", 2, 5, 0, 6}, {"外部晶体振荡器455K", 1, 5, 1, 4},
    {"外部晶体振荡器1M", 1, 5, 1, 3},  {"外部晶体振荡器2M", 1, 5, 1, 2},    {"外部晶体振荡器4M", 1, 5, 0, 1},
    {"外部晶体振荡器8M", 1, 5, 0, 0},  {"外部晶体振荡器16M", 0, 5, 0, 0},   {"外部时钟输入<1M", 3, 6, 1, 3},
    {"外部时钟输入<2M", 3, 6, 1, 2},   {"外部时钟输入<4M", 3, 6, 1, 1},     {"外部RC振荡器<1M", 3, 7, 1, 3},
    {"外部RC振荡器<2M", 3, 7, 1, 2},   {"外部RC振荡器<4M", 3, 7, 1, 1},     {"外部RC振荡器<8M", 3, 7, 1, 0},
};
} // namespace

QComboBox* TfrmCfgQX62P0598::typedList(QWidget* parent, const char* name, const QStringList& items,
                                       const QString& caption, SlotRef s, std::vector<std::string> values, int byte,
                                       const char* missing) {
    QComboBox* l = list(parent, name, items, caption);
    // NoInsert means typed text never becomes an item. currentIndex alone would miss text typed to
    // match an item, so encoding uses shown_item.
    l->setEditable(true);
    l->setInsertPolicy(QComboBox::NoInsert);
    l->setCurrentIndex(-1);
    add<StepField>(
        [l, s, values] {
            // The slot text is matched exactly against values. An unlisted text is shown as typed
            // text, and the edit line is left empty when nothing_stored reports no stored value.
            const std::string& text = s();
            const auto it = std::find(values.begin(), values.end(), text);
            l->setCurrentIndex(it == values.end() ? -1 : static_cast<int>(it - values.begin()));
            if (it == values.end()) l->setEditText(nothing_stored(text) ? QString() : QString::fromStdString(text));
        },
        [l, s, values, items, byte, missing](EncodeContext& c) {
            // The typed text decides: an exact, case-sensitive match picks the item, and anything
            // else stops here with this list's own error.
            const int i = shown_item(l);
            if (i < 0) {
                c.checks.error(missing);
                return;
            }
            // The item's printed prefix gives the code for bits 3..0 of the given byte, and the
            // slot takes the value text at the same position; for example, "1010:2.7V" stores
            // "2.7V".
            write_bits(c.option, bits(byte, 3, 0, lockpage::item_prefix(items[i])), c.mode);
            s() = values[static_cast<size_t>(i)];
        });
    return l;
}

TfrmCfgQX62P0598::TfrmCfgQX62P0598()
    : MtpForm("TfrmCfgQX62P0598", Model::QX62P0598) {
    // The three modes write codes 5, 3 and 2 into CO0 bits 2..0.
    radioField(group(QStringLiteral("PAGE")), slot(&WorkingState::cw_message), {"rbMODE0", "rbMODE1", "rbMODE2"},
               {QStringLiteral("OTP模式"), QStringLiteral("MTP模式,第一次烧录"), QStringLiteral("MTP模式,第二次烧录")},
               {{"1", {bits(0, 2, 0, 5)}}, {"2", {bits(0, 2, 0, 3)}}, {"3", {bits(0, 2, 0, 2)}}}, 2, 2);
    auto* eng = group(QString(), "engineering");
    // Each choice writes both CO0 bit 7 and bit 4, so the two bits always agree.
    OPTW = listField(eng, "OPTW", {QStringLiteral("程序可修改"), QStringLiteral("程序不能修改")}, {},
                     slot(&WorkingState::p12f_message),
                     {{"1", {bit(0, 7, 0), bit(0, 4, 0)}}, {"2", {bit(0, 7, 1), bit(0, 4, 1)}}}, 1, 1);
    clear_step({{1, 0xA5}});
    auto* lists = group(QString());
    VLVRS = typedList(lists, "VLVRS", {"0110:2.2V", "1010:2.7V", "1101:3.2V", "1110:3.6V"},
                      QStringLiteral("LVR电压选择位"), slot(&WorkingState::vdsel_message), {"2.2V", "2.7V", "3.2V", "3.6V"},
                      2, "错误：LVRS项未选择，请选择。。。");
    watchdog(group(QStringLiteral("WDT 设置")), 2, 2, 2, 4);
    radioField(group(QStringLiteral("MCLRE")), slot(&WorkingState::xt_message), {"rbMCLRE0", "rbMCLRE1"},
               {QStringLiteral("外部复位功能禁止"), QStringLiteral("外部复位功能使能")},
               {{"RC1", {bit(2, 7, 0)}}, {"RC2", {bit(2, 7, 1)}}}, 1, 1);
    // The divider code equals the position: 2T writes 0 and 256T writes 7.
    FCPUS = listField(lists, "FCPUS", {"2T", "4T", "8T", "16T", "32T", "64T", "128T", "256T"}, QStringLiteral("FCPUS"),
                      slot(&WorkingState::LCD_message), counted(8, [](int i) { return BitsList{bits(3, 2, 0, i)}; }), 0,
                      0);
    radioField(group(QStringLiteral("ENCR")), slot(&WorkingState::freq_message), {"rbENCR0", "rbENCR1"},
               {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")},
               {{"1", {bit(3, 5, 0)}}, {"2", {bit(3, 5, 1)}}}, 1, 1);
    clear_step({{3, 0x7F}, {5, 0x7F}});
    QStringList osc_items;
    for (const Osc& o : kOsc) osc_items << QString::fromUtf8(o.text);
    FOSC = listField(lists, "FOSC", osc_items, QStringLiteral("系统高频时钟选择"), slot(&WorkingState::pl_message),
                     counted(15,
                             [](int i) {
                                 const Osc& o = kOsc[i];
                                 return BitsList{bits(6, 4, 3, o.co6hi), bits(6, 2, 0, o.co6lo), bit(8, 3, o.co8b3),
                                                 bits(8, 2, 0, o.co8lo)};
                             }),
                     14, 14);
    auto* fmode = group(QStringLiteral("兼容模式选择"), "FMODE");
    FMODE0 = radio(fmode, "FMODE0", QStringLiteral("0：兼容模式"));
    FMODE1 = radio(fmode, "FMODE1", QStringLiteral("1：扩展模式"));
    // Hiding the group does not remove its radios.
    hide_but_keep(fmode);
    hide_but_keep(eng);
    // The compatibility mode follows the selected model.
    add<StepField>(nullptr, [this](EncodeContext& c) {
        // QX62P0598 and QX62P7538 get extended mode. QX1152 and QX3033 get compatibility mode with
        // CO6 bit 5 cleared. Any other model leaves both radios as they are.
        if (chip_is(Model::QX62P0598) || chip_is(Model::QX62P7538)) {
            FMODE1->setChecked(true);
        } else if (chip_is(Model::QX1152) || chip_is(Model::QX3033)) {
            FMODE0->setChecked(true);
            c.option[6] &= 0xDF;
        }
    });
    radioField(group(QStringLiteral("端口驱动能力选择")), slot(&WorkingState::lvd_message), {"fil0", "fil1"},
               {QStringLiteral("正常驱动"), QStringLiteral("增强驱动")}, {{"1", {bit(7, 0, 0)}}, {"2", {bit(7, 0, 1)}}},
               1, 1);
    clear_step({{7, 0x7F}});
    VLVDS = typedList(lists, "VLVDS", {"0101:2.4V", "1101:3.6V"}, QStringLiteral("LVD电压选择位"),
                      slot(&WorkingState::odsel_message), {"2.4V", "3.6V"}, 9, "错误：LVDS项未选择，请选择。。。");
    clear_step({{9, 0x7F}});

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

void TfrmCfgQX62P0598::show_extra() {
    // The caption names the served model that is selected, or none.
    const auto m = selected_served();
    const std::string name = m ? slot(*m) : std::string();
    setWindowTitle(QStringLiteral("配置 ") + QString::fromStdString(name));
}

void TfrmCfgQX62P0598::checks(Checks& c) {
    // The numbers count from 1, and lvr comes from the typed text, so unmatched text gives 0 and
    // no LVR row fires. fosc 1 is the internal RC, 7 the 8M crystal, 8 the 16M crystal and 15 the
    // external RC below 8M; lvr 1 and 2 are 2.2V and 2.7V.
    const int fosc = FOSC->currentIndex() + 1, fcpus = FCPUS->currentIndex() + 1, lvr = shown_item(VLVRS) + 1;
    const bool m0 = FMODE0->isChecked(), m1 = FMODE1->isChecked();
    // For example, the internal RC with 4T (2) in extended mode and LVR 2.7V (2) fails the second
    // row with the 3.2V error.
    const bool internal = fosc == 1;
    // One chain: the first row that fires ends the testing.
    if (internal && fcpus == 1 && (chip_is(Model::QX62P0598) || chip_is(Model::QX62P7538)))
        c.error("错误：当选择内部RC时，FCPUS禁止选择2T！详见用户手册");
    else if (internal && ((fcpus == 2 && m1) || (fcpus == 1 && m0)) && (lvr == 1 || lvr == 2))
        c.error(k32);
    else if (internal && ((fcpus == 3 && m1) || (fcpus == 2 && m0)) && lvr == 1)
        c.error(k27);
    else if (fosc == 7 && lvr == 1)
        c.error(k27);
    else if (fosc == 8 && fcpus == 1 && (lvr == 1 || lvr == 2))
        c.error(k32);
    else if (fosc == 8 && fcpus != 1 && lvr == 1)
        c.error(k27);
    else if (fosc == 15 && fcpus == 1 && lvr == 1)
        c.error(k27);
}
