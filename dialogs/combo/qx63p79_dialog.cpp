/*
 * Builds the QX63P79 dialog: the shared fields, then byte 3 with the LDO voltage, and bytes 4 and
 * 5 with sixteen ROM lock boxes. A hidden group is only filled at show and is never read by OK.
 * Protection is deferred to the option copy.
 */
#include "dialogs/combo/qx63p79_dialog.h"

#include <QCheckBox>
#include <QLayout>

TFrmCfgQX63P79* FrmCfgQX63P79 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX63P79::TFrmCfgQX63P79() : ComboDialog("TFrmCfgQX63P79", Model::QX63P79) {
    wdtMode();
    wdtTime(wdt_times());
    clockDivision(true);
    resetPin(QStringLiteral("对应脚作为复位脚"), QStringLiteral("对应脚作为IO"));
    oscm(3);
    lvrLevel({"000:1.6V", "001:1.8V", "010:2.0V", "011:2.2V", "100:2.4V", "101:2.6V", "110:3.0V", "111:3.6V"});
    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));

    // The empty fifth item lies past the four choices, so it, no item and a typed text all write
    // code 11 with slot "4".
    VLDO = combo(lists(), "VLDO", {"00:2.1V", "01:2.4V", "10:2.7V", "11:3.0V", ""}, QStringLiteral("VLDO选择："),
                 QStringLiteral("VLDO"));
    std::vector<Choice> ldo;
    for (int i = 0; i < 4; ++i) ldo.push_back({std::to_string(i + 1), {bits(3, 1, 0, i)}});
    listField(slot(&WorkingState::lvd_message), VLDO, ldo, 3, 3);
    // Byte 3 bit 4 is cleared at every OK, after the LDO bits 1-0.
    fixed({bit(3, 4, 0)});

    auto* locks = group(QStringLiteral("ROM区 LOCK设置"));
    for (int n = 0; n < 16; ++n) {
        const std::string name = "lock" + std::to_string(n);
        auto* box = check(locks, name.c_str(), QString::number(n));
        // Locks 0-7 use byte 4 and locks 8-15 use byte 5: lock 10 is byte 5 bit 2. Its two choices
        // clear or set that bit, with slot texts "2" and "1".
        const int byte = n < 8 ? 4 : 5;
        add<CheckField>(lock_slot(n), box, Choice{"2", {bit(byte, n % 8, 0)}}, Choice{"1", {bit(byte, n % 8, 1)}});
    }

    // Hidden settings: shown from their slot or fixed at show, never read by OK.
    auto* hidden = group(QString());
    OEDL = combo(hidden, "OEDL", {"00:无效", "01:大于100ns", "10:大于300ns", "11:大于200ns", ""},
                 QStringLiteral("OEDL选择："), QStringLiteral("OEDL"));
    auto* tk = group(QStringLiteral("TKPCEN设置"));
    radio(tk, "EXP22", QStringLiteral("外部P22引脚接电容"));
    auto* in15 = radio(tk, "IN15P", QStringLiteral("内部15P电容"));
    add<StepField>(
        [this, in15] {
            const std::string& t = ws().osc_message;
            // osc_message "1", "2" and "3" pick items 0-2; any other text picks item 3.
            OEDL->setCurrentIndex(t == "1" ? 0 : t == "2" ? 1 : t == "3" ? 2 : 3);
            in15->setChecked(true);
        },
        nullptr);
    hide_but_keep(hidden);
    hide_but_keep(tk);

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}
