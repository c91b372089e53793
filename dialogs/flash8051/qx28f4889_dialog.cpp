/*
 * Builds the QX28F4889 dialog on Form8051. The constructor lays out lists and radio pairs byte by
 * byte, and ties each one to a lock or page slot and to bit positions of an option byte. The
 * step() entries fill or repeat the bytes that no field owns. checks() then reads the finished
 * widgets by object name and by list index, and warns about two option combinations.
 */
#include "dialogs/flash8051/qx28f4889_dialog.h"

#include "dialogs/frame/programming_target.h"

#include <QGroupBox>

TFrmCfgQX28F4889* FrmCfgQX28F4889 = nullptr;

using namespace optdlg;
using namespace optdlg::b8051;

TFrmCfgQX28F4889::TFrmCfgQX28F4889() : Form8051("TFrmCfgQX28F4889", Model::QX28F4889) {
    auto* top = group(QString());
    MTP_MODE = list(top, "MTP_MODE", {"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："));
    // The target list takes page slot 0. The option fields below take lock slots 0 to 4 and 6 to
    // 15.
    add<TargetList>(page_slot(0), MTP_MODE);

    // CO0 fixed; CO1 and its repeated group.
    step(clear_of(0, 0x53));
    auto* co1 = group(QString());
    BORS = list(co1, "BORS", {"00：4.2V", "01：3.7V", "10：2.5V", "11：2.1V"}, QStringLiteral("BOR复位电压选择位："));
    // choices(1, 1, 0, ...) puts item n's value into bits 1..0 of CO1. PWRC takes bits 5..4, OSCS
    // bits 7..6 and the two pairs bits 2 and 3, so fields set all eight bits of CO1.
    add<ListField>(lock_slot(0), BORS, choices(1, 1, 0, {0, 1, 2, 3}), 3, -1);
    bitPair(QStringLiteral("BOR使能位"), lock_slot(1), "BOR_EN_0", QStringLiteral("0：关闭"), "BOR_EN_1",
            QStringLiteral("1：使能"), 1, 2);
    bitPair(QStringLiteral("WDT使能位"), lock_slot(2), "WDT_EN_0", QStringLiteral("0：关闭"), "WDT_EN_1",
            QStringLiteral("1：使能"), 1, 3);
    PWRC = list(co1, "PWRC", {"00：无上电延时", "01：约16ms", "10：约64ms", "11：约128ms"},
                QStringLiteral("上电延时选择位："));
    add<ListField>(lock_slot(3), PWRC, choices(1, 5, 4, {0, 1, 2, 3}), 3, -1);
    OSCS = list(co1, "OSCS", {"00：未用", "01：固定选择XOSC", "10：固定选择HRC", "11：上电默认选择HRC，软件可配置"},
                QStringLiteral("系统时钟选择位："));
    add<ListField>(lock_slot(4), OSCS, choices(1, 7, 6, {0, 1, 2, 3}), 3, -1);
    step(repeat_of(1));
    // CO5..CO8: BF 40 40 BF.
    step(clear_of(5, 0x40));
    step(repeat_of(5));

    // CO9 and its repeated group.
    auto* co9 = group(QString());
    const QStringList filters = {"00：无滤波", "01：约100us", "10：约150us", "11：约200us"};
    BOR_FLTS = list(co9, "BOR_FLTS", filters, QStringLiteral("BOR滤波时间选择位："));
    add<ListField>(lock_slot(6), BOR_FLTS, choices(9, 1, 0, {0, 1, 2, 3}), 3, -1);
    POR_FLTS = list(co9, "POR_FLTS", filters, QStringLiteral("POR滤波时间选择位："));
    add<ListField>(lock_slot(7), POR_FLTS, choices(9, 3, 2, {0, 1, 2, 3}), 3, -1);
    bitPair(QStringLiteral("RSTN复用功能使能位"), lock_slot(8), "RSTN_EN_0", QStringLiteral("0：P00用作I/O功能"),
            "RSTN_EN_1", QStringLiteral("1：P00用作RSTN复用功能"), 9, 5);
    bitPair(QStringLiteral("XOSC停振检测使能位"), lock_slot(9), "CCM_E_0", QStringLiteral("0：关闭"), "CCM_E_1",
            QStringLiteral("1：使能"), 9, 6);
    bitPair(QStringLiteral("调试模式使能位"), lock_slot(10), "DBG_N_0", QStringLiteral("0：使能调试模式"), "DBG_N_1",
            QStringLiteral("1：正常工作模式"), 9, 7);
    step(repeat_of(9));

    // CO13: four access fields of two bits, then its repeated group.
    auto* prot = group(QString());
    const QStringList rights = {"0x：IAP擦写禁止，MOVC指令读取禁止", "10：IAP擦写禁止，MOVC指令读取允许",
                                "11：IAP擦写允许，MOVC指令读取允许"};
    static const char* names[] = {"IAP_PR0", "IAP_PR1", "IAP_PR2", "IAP_PR3"};
    for (int n = 0; n < 4; ++n) {
        IAP_PR[n] = list(prot, names[n], rights,
                         QStringLiteral("MAIN FLASH地址") + QString::number(n) + QStringLiteral("000H~") +
                             QString::number(n) + QStringLiteral("FFFH操作权限配置位："));
        // Item values start at 1, so the first item, "0x", writes 01. PR0 takes CO13 bits 1..0,
        // and n = 3 gives bits 7..6.
        add<ListField>(lock_slot(11 + n), IAP_PR[n], choices(13, 2 * n + 1, 2 * n, {1, 2, 3}), 2, -1);
    }
    step(repeat_of(13));
    // CO17..CO20: BF 40 40 BF; CO21 fixed.
    step(clear_of(17, 0x40));
    step(repeat_of(17));
    step(clear_of(21, 0x12));

    // CO31: 0xA5 for an encrypted flash. ENCR_0 is the show default.
    auto* encr = group(QStringLiteral("FLASH加密选择"));
    // The slot stores "2" for no encryption, which writes nothing, and "1" for encryption, which
    // writes 0xA5 across bits 7..0 of CO31.
    radioGroup(encr, lock_slot(15), {"ENCR_0", "ENCR_1"},
               {QStringLiteral("不加密"), QStringLiteral("加密（加密时，读出无效）")},
               {{"2", {}}, {"1", {bits(31, 7, 0, 0xA5)}}}, 0, 0);

    buttons("OK", "CANCLE");
    policy_.placement = Placement::MainWindow;
}

void TFrmCfgQX28F4889::checks(Checks& c) {
    // The radios are found by the object names that bitPair gave them above, so a renamed radio
    // must be renamed here as well.
    auto checked = [this](const char* name) { return findChild<QRadioButton*>(name)->isChecked(); };
    // Only the first rule that applies speaks.
    if (checked("RSTN_EN_0") && (PWRC->currentIndex() == 0 || PWRC->currentIndex() == 1))
        c.report(MessageKind::WarningYes, kQX28F4889ResetDelay);
    else if (checked("DBG_N_0") && checked("WDT_EN_1"))
        c.report(MessageKind::WarningYes, kQX28F4889DebugWdt);
}
