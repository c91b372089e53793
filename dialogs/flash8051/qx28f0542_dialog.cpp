/*
 * Builds the QX28F0542 option dialog. Each field links a widget to a slot and to a bit range of an
 * even option byte. Steps added in the same order clear the unused bits and then complement the
 * byte. Bytes 10 to 17 carry block protection instead. The constructor order is the encoding
 * order, so each clear or complement step must follow the fields of its byte.
 */
#include "dialogs/flash8051/qx28f0542_dialog.h"

#include "dialogs/frame/programming_target.h"

#include <QGroupBox>

TFrmCfgQX28F0542* FrmCfgQX28F0542 = nullptr;

using namespace optdlg;
using namespace optdlg::b8051;

TFrmCfgQX28F0542::TFrmCfgQX28F0542() : Form8051("TFrmCfgQX28F0542", Model::QX28F0542) {
    auto* top = group(QString());
    MTP_MODE = list(top, "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："));
    // The burn-mode list is the first field and takes lock slot 0, ahead of any option byte.
    add<TargetList>(lock_slot(0), MTP_MODE);

    // CO0: high-frequency crystal drive.
    HXT_GAINS = list(top, "HXT_GAINS", {"000：LEVEL0", "001：LEVEL1", "010：LEVEL2", "011：LEVEL3"},
                     QStringLiteral("外部高频晶振驱动能力选择位："));
    // Drive level codes 0..3 go in bits 6..4 of CO0. The 3 shows LEVEL3 by default.
    add<ListField>(lock_slot(1), HXT_GAINS, choices(0, 6, 4, {0, 1, 2, 3}), 3, -1);
    // Bit 7 and bits 3..0 are cleared, so only bits 6..4 carry data before the complement step.
    step(clear_of(0, 0x8F));
    step(complement_of(0));

    // CO2: reset, watchdog, crystal frequency and warm-up.
    bitPair(QStringLiteral("外部复位使能位："), lock_slot(2), "CLREN_0", QStringLiteral("0：外部复位功能无效"),
            "CLREN_1", QStringLiteral("1：外部复位功能有效"), 2, 7);
    // WDT mode codes 0, 1 and 2 go in bits 5..4. Always-on (code 2) is the default on show and on
    // OK.
    radioGroup(group(QStringLiteral("WDT工作模式选择位：")), lock_slot(3), {"WDTM_00", "WDTM_01", "WDTM_10"},
               {QStringLiteral("00：始终关闭WDT"), QStringLiteral("01：自动关闭WDT"), QStringLiteral("10：始终开启WDT")},
               choices(2, 5, 4, {0, 1, 2}), 2, 2);
    auto* hxt = group(QString());
    HXT_S_15V = list(hxt, "HXT_S_15V", {"00：HXT32M/24M ", "01：HXT16M ", "10：HXT8M ", "11：HXT4M "},
                     QStringLiteral("外部高频晶体频率选择"));
    // The crystal frequency goes in bits 3..2 and is stored in an info slot, not a lock slot.
    add<ListField>(info_slot(1), HXT_S_15V, choices(2, 3, 2, {0, 1, 2, 3}), 3, -1);
    HXT_WPT = list(hxt, "HXT_WPT", {"00：最长预热时间", "01：长预热时间", "10：短预热时间", "11：最短预热时间"},
                   QStringLiteral("外部高频晶振预热时间选择位"));
    add<ListField>(lock_slot(4), HXT_WPT, choices(2, 1, 0, {0, 1, 2, 3}), 3, -1);
    // Bit 6 is the only CO2 bit no field owns. Bits 7 (CLREN), 5..4, 3..2 and 1..0 are taken.
    step(clear_of(2, 0x40));
    step(complement_of(2));

    // CO4: low-frequency crystal drive and LVR.
    auto* lvr = group(QString());
    LXT_GAINS = list(lvr, "LXT_GAINS", {"00：LEVEL0", "01：LEVEL1", "10：LEVEL2", "11：LEVEL3"},
                     QStringLiteral("外部低频晶振驱动能力选择位："));
    // The low-frequency crystal drive takes bits 7..6 of CO4.
    add<ListField>(lock_slot(5), LXT_GAINS, choices(4, 7, 6, {0, 1, 2, 3}), 3, -1);
    bitPair(QStringLiteral("休眠模式下LVR功能的选择位："), lock_slot(6), "LVRSLP_0", QStringLiteral("0：休眠模式下LVR无效"),
            "LVRSLP_1", QStringLiteral("1：休眠模式下LVR有效"), 4, 4);
    // The slot holds the 3-bit field read as a number, plus one.
    LVROPT = list(lvr, "LVROPT",
                  {"010：LVR电压=2.1V；", "011：LVR电压=2.5V；", "100：LVR电压=3.5V； ", "111：LVR电压=4.1V；"},
                  QStringLiteral("LVR电压等级选择位："));
    // For example, 3.5V is pattern 100, which is 4, so it is stored as "5". 4.1V (111) is stored
    // as "8".
    add<ListField>(lock_slot(7), LVROPT, choices(4, 2, 0, {2, 3, 4, 7}, {"3", "4", "5", "8"}), 3, -1);
    // Bits 5 and 3 are cleared. They lie between LVRSLP (bit 4) and LVROPT (bits 2..0).
    step(clear_of(4, 0x28));
    step(complement_of(4));

    // CO6: boot area, debug port and crystal filter.
    bitPair(QStringLiteral("BOOT-启动ROM区域选择"), lock_slot(8), "BOOTS_0", QStringLiteral("0：复位后MCU从main flash rom启动"),
            "BOOTS_1", QStringLiteral("1：复位后从bootload rom启动"), 6, 7);
    // OCDSEL is bit 5 and OCDEN is bit 4. BOOTS, added just before, is bit 7.
    bitPair(QStringLiteral("运行状态OCD组选择："), lock_slot(9), "OCDSEL_0",
            QStringLiteral("0：使能OCD0调试口（DIO0/CLK0），同时关闭OCD1调试口"), "OCDSEL_1",
            QStringLiteral("1：使能OCD0调试口（DIO1/CLK1），同时关闭OCD0调试口"), 6, 5);
    bitPair(QStringLiteral("OCD调试端口运行状态使能"), lock_slot(10), "OCDEN_0",
            QStringLiteral("0：芯片运行状态，关闭OCD调试端口"), "OCDEN_1",
            QStringLiteral("1：芯片运行状态，使能OCD调试端口，OCD组由OCDSEL决定"), 6, 4);
    auto* fil = group(QString());
    HXT_FILS = list(fil, "HXT_FILS",
                    {"000：7.5ns延迟", "001：15ns延迟", "010：30ns延迟", "011：60ns延迟", "100：80ns延迟",
                     "101：100ns延迟", "110：100ns延迟", "111：0ns延迟"},
                    QStringLiteral("滤波能力选择：（MAX）"));
    // All eight filter codes fill bits 2..0, and the last item, code 111, is the default shown.
    add<ListField>(lock_slot(11), HXT_FILS, choices(6, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7}), 7, -1);
    // Bits 6 and 3 are cleared, the only gaps left in CO6.
    step(clear_of(6, 0x48));
    step(complement_of(6));

    // CO8: output speed and LVR filtering; bits 5..3 stay 1.
    OSPEEDS_15V = list(fil, "OSPEEDS_15V", {"x0:  低速", "01：中速", "11：高速"}, QStringLiteral("输出速度选择位"));
    // Speed codes 00, 01 and 11 go in bits 7..6. Code 10 has no item.
    add<ListField>(info_slot(2), OSPEEDS_15V, choices(8, 7, 6, {0, 1, 3}), 2, -1);
    LVRDFSEL = list(fil, "LVRDFSEL",
                    {"00：LVR输出无数字滤波", "01：LVR输出数字滤波2个LIRC时钟周期", "10：LVR输出数字滤波4个LIRC时钟周期",
                     "11：LVR输出数字滤波8个LIRC时钟周期"},
                    QStringLiteral("LVR数字滤波选择位(4项)"));
    // The LVR digital filter uses bits 2..1, and the analog filter enable uses bit 0. Both default
    // to their last item.
    add<ListField>(info_slot(4), LVRDFSEL, choices(8, 2, 1, {0, 1, 2, 3}), 3, 3);
    LVRAFEN = list(fil, "LVRAFEN", {"0：LVR输出无模拟滤波", "1：LVR输出有模拟滤波"}, QStringLiteral("LVR模拟滤波使能位"));
    add<ListField>(info_slot(5), LVRAFEN, choices(8, 0, 0, {0, 1}), 1, 1);
    step(complement_of(8));

    // CO10..CO14: protection bytes of the blocks 0 to 4; CO15..CO17 fixed at no protection.
    auto* prot = group(QString());
    static const char* names[] = {"SC0P", "SC1P", "SC2P", "SC3P", "SC4P"};
    // The fifth block uses page slot 0, after lock slots 12..15.
    const SlotRef owners[] = {lock_slot(12), lock_slot(13), lock_slot(14), lock_slot(15), page_slot(0)};
    for (int n = 0; n < 5; ++n) {
        SCP[n] = list(prot, names[n], protection_items(n),
                      block_caption(n));
        // Block n is stored in byte 10+n. Its protect step follows at once, so each protection
        // byte is finished before the next one starts.
        add<ListField>(owners[n], SCP[n], protection_choices(10 + n), 2, 2);
        step(protect_of(10 + n));
    }
    for (int k = 15; k < 18; ++k) {
        // Bytes 15..17 have no widget. Their low nibble is cleared before the protect step, which
        // gives the no-protection value named above.
        step(clear_of(k, 0x0F));
        step(protect_of(k));
    }

    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
    // The image copy covers 34 option bytes.
    policy_.copy_bytes = 34;
}
