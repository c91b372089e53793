/*
 * Builds the QX63P2683 option form: clock-divider, reset-voltage, IROUT drive and oscillator lists
 * in one box without a title, plus low-clock, encryption and ROTP radio groups, each choice tied
 * to option-byte bits and a slot text. note_text looks up the oscillator and divider indices in a
 * table and returns a warning when the reset-voltage index lies past that row's limit. checkError
 * shows the warning after a user pick in any of three lists; note_before_prefill shows it and
 * returns false to refuse the OK.
 */
#include "dialogs/mtp/qx63p2683_dialog.h"

#include "platform/msg/msg.h"

#include <QGroupBox>

TfrmCfgQX63P2683* frmCfgQX63P2683 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

namespace {
const char* const k8M = "注意：选择FCPU频率为8MHZ时，LVR电压值项只能选择2.5V或者更大的电压。否则，校准结果不正确。";
const char* const k4M = "注意：选择FCPU频率为4MHZ时，LVR电压值项只能选择1.7V或者更大的电压。否则，校准结果不正确。";
const char* const k2M = "注意：选择FCPU频率为2MHZ时，LVR电压值项只能选择1.5V或者更大的电压。否则，校准结果不正确。";

int index_or(const QComboBox* l, int fallback) {
    const int i = l->currentIndex();
    return i >= 0 ? i : fallback;
}
} // namespace

TfrmCfgQX63P2683::TfrmCfgQX63P2683() : MtpForm("TfrmCfgQX63P2683", Model::QX63P2683) {
    auto* lists = group(QString());
    qx65p58clk = listField(lists, "qx65p58clk",
                           {"000:Fosc/2", "001:Fosc/4", "010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64",
                            "110:Fosc/128", "111:Fosc/256"},
                           QStringLiteral("FCPU"), slot(&WorkingState::xt_message),
                           named({"16M", "8M", "4M", "2M", "1M", "500K", "455K", "62.5K"},
                                 [](int i) { return BitsList{bits(0, 6, 4, i)}; }),
                           7, 7);
    radioField(group(QStringLiteral("低频时钟源选择")), slot(&WorkingState::ofreq_message), {"FOSCL0", "FOSCL1"},
               {QStringLiteral("低频为内部振荡器"), QStringLiteral("低频为外部32768Hz")},
               {{"ON", {bit(1, 0, 0)}}, {"OFF", {bit(1, 0, 1)}}}, 1, 1);
    QStringList lvr;
    std::vector<std::string> lvr_slots;
    for (int i = 0; i < 16; ++i) {
        // tenths runs from 27 down to 12. Index 0 is "0000:2.7V" with slot "2.7v", and index 15,
        // the default, is "1111:1.2V" with slot "1.2v".
        const int tenths = 27 - i;
        lvr << QStringLiteral("%1:%2.%3V").arg(i, 4, 2, QLatin1Char('0')).arg(tenths / 10).arg(tenths % 10);
        lvr_slots.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "v");
    }
    // i >> 3 goes to byte 1 bit 6 and i & 7 to bits 4..2; for example, index 10 writes 1 and 2.
    VLVRS = listField(lists, "VLVRS", lvr, QStringLiteral("复位电压选择："), slot(&WorkingState::lvrs_message),
                      named(lvr_slots, [](int i) { return BitsList{bit(1, 6, i >> 3), bits(1, 4, 2, i & 7)}; }), 15,
                      15);
    radioField(group(QStringLiteral("加密设置")), slot(&WorkingState::pw_message), {"RadbQX65P58prtOn", "RadbQX65P58prtOff"},
               {QStringLiteral("程序加密"), QStringLiteral("程序不加密")}, {{"ON", {bit(1, 7, 0)}}, {"OFF", {bit(1, 7, 1)}}},
               1, 1);
    static const int drive_hi[] = {3, 2, 2, 1};
    DSEL = listField(lists, "DSEL", {"00:125mA", "01:250mA", "10:375mA", "11:500mA"},
                     QStringLiteral("IROUT驱动电流选择:"), slot(&WorkingState::lvd_message),
                     counted(4, [](int i) { return BitsList{bits(4, 3, 2, i), bits(4, 5, 4, drive_hi[i])}; }), 3, 3);
    FAS = listField(lists, "FAS", {"000:16M", "001: 8M", "010: 4M", "011: 2M", "100: 1M", "101: 455K"},
                    QStringLiteral("FAS"), slot(&WorkingState::Fsys_message),
                    counted(6, [](int i) { return BitsList{bits(5, 2, 0, i)}; }), 5, 5);
    // Bits that follow the oscillator choice.
    add<StepField>(nullptr, [this](EncodeContext& c) {
        // With no selection, index 5 ("101: 455K", the FAS default) is used, so both bits below
        // are 0.
        const int i = index_or(FAS, 5);
        write_bits(c.option, bit(4, 1, i == 0 || i == 2), c.mode);
        write_bits(c.option, bit(5, 5, i <= 3), c.mode);
    });
    radioField(group(QStringLiteral("ROTP")), slot(&WorkingState::odsel_message), {"rbROTP0", "rbROTP1"},
               {QStringLiteral("关闭"), QStringLiteral("打开")}, {{"2", {bit(5, 6, 0)}}, {"1", {bit(5, 6, 1)}}}, 1, 1);
    clear_step({{5, 0x7F}});

    // Only the user's changes run the check; show fills the lists silently.
    for (QComboBox* l : {VLVRS, qx65p58clk, FAS}) connect(l, &QComboBox::activated, this, [this] { checkError(); });

    buttons("OK", "cancle");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

const char* TfrmCfgQX63P2683::note_text() const {
    // The indices are used as they are: -1 (no selection) matches no row, so the result is
    // nullptr.
    const int fas = FAS->currentIndex(), div = qx65p58clk->currentIndex(), lvr = VLVRS->currentIndex();
    struct Row {
        int fas, div, above;
        const char* text;
    };
    // Each row holds a FAS index, a divider index and the highest VLVRS index allowed; a larger
    // index means a lower voltage, since index k is (27 - k) tenths. Row {0, 0, 2}: 16M over 2
    // allows index 2 (2.5V) and warns from index 3 (2.4V) on.
    static const Row rows[] = {
        {0, 0, 2, k8M}, {0, 1, 10, k4M}, {0, 2, 12, k2M}, {1, 0, 10, k4M}, {1, 1, 12, k2M}, {2, 0, 12, k2M},
    };
    for (const Row& r : rows)
        if (r.fas == fas && r.div == div) return lvr > r.above ? r.text : nullptr;
    return nullptr;
}

void TfrmCfgQX63P2683::checkError() {
    if (const char* text = note_text()) msg::confirm(text);
}

bool TfrmCfgQX63P2683::note_before_prefill() {
    // While a note applies, every OK shows it and is refused until the user changes a list.
    if (const char* text = note_text()) {
        msg::confirm(text);
        return false;
    }
    return true;
}
