/*
 * Builds the QX1192 option dialog from radio pairs and two lists. Each widget is registered as a
 * field that stores a slot and writes bits of the option bytes, with clearing steps placed between
 * the fields. Each clearing step trims the bytes written by the fields registered before it.
 * checks reports errors, not warnings, for LVR levels that the chosen divider and LDO voltage do
 * not allow.
 */
#include "dialogs/mtp/qx1192_dialog.h"

#include <QGroupBox>

using namespace optdlg;

TfrmCfgQX1192* frmCfgQX1192 = nullptr;

TfrmCfgQX1192::TfrmCfgQX1192() : OptionDialog("TfrmCfgQX1192", Model::QX1192) {
    auto* top = group(QString());
    VLVRS = list(top, "VLVRS", {"2.2V", "2.0V", "1.8V"}, QStringLiteral("LVR复位电压选择："));
    FCPUS = list(top, "FCPUS", {"Fsys=FHOSC/32", "Fsys=FHOSC/16", "Fsys=FHOSC/8", "Fsys=FHOSC/4", "Fsys=FHOSC/2"},
                 QStringLiteral("高频时钟下FCPU分频选择："));
    radioBox(QStringLiteral("RST外部复位设置"), "RSTEN_0", QStringLiteral("P01为输入/输出脚"), "RSTEN_1",
             QStringLiteral("P01为外部复位脚"), RSTEN_0, RSTEN_1);
    radioBox(QStringLiteral("代码加密选项"), "ENCR_0", QStringLiteral("程序代码不加密"), "ENCR_1",
             QStringLiteral("程序代码加密"), ENCR_0, ENCR_1);
    radioBox(QStringLiteral("LVR模式设置"), "LVRSLP_0", QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"),
             "LVRSLP_1", QStringLiteral("LVR始终开启"), LVRSLP_0, LVRSLP_1);
    radioBox(QStringLiteral("P03/P04输出口读操作设置："), "RDPORT_0", QStringLiteral("输出口读操作将读取端口电平状态"),
             "RDPORT_1", QStringLiteral("输出口读操作将读取寄存器内容"), RDPORT_0, RDPORT_1);
    radioBox(QStringLiteral("PCK0/PDT0编程端口设置："), "DBGPIN_0",
             QStringLiteral("芯片仅在复位时可通过P00/P02进入编程/仿真模式"), "DBGPIN_1",
             QStringLiteral("P00/P02仅用作编程/仿真接口，芯片可随时切入编程/仿真模式"), DBGPIN_0, DBGPIN_1);
    radioBox(QStringLiteral("PCK1/PDT1编程端口设置："), "DBGPIN10",
             QStringLiteral("芯片仅在复位时可通过P04/P01进入编程/仿真模式"), "DBGPIN11",
             QStringLiteral("P04/P01仅用作编程/仿真接口，芯片可随时切入编程/仿真模式"), DBGPIN10, DBGPIN11);
    radioBox(QStringLiteral("系统高频时钟模式设置"), "HOSCS_0", QStringLiteral("Fhosc=内部高频RC振荡器时钟Fhirc"),
             "HOSCS_1", QStringLiteral("Fhosc=外部时钟Feck（13.56MHz）"), HOSCS_0, HOSCS_1);
    radioBox(QStringLiteral("LDO输出电压选择"), "LDOVS_0", QStringLiteral("2.6V"), "LDOVS_1", QStringLiteral("2.4V"),
             LDOVS_0, LDOVS_1);

    // Clears CO0 bits 3..0; the LVR code in bits 5..4 and the pair in bit 7 are outside this mask.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[0] &= 0xF0; });
    // 2.2V, 2.0V and 1.8V write codes 1, 2 and 3 into CO0 bits 5..4.
    add<ListField>(lock_slot(8), VLVRS,
                   std::vector<Choice>{{"1", {bits(0, 5, 4, 1)}}, {"2", {bits(0, 5, 4, 2)}}, {"3", {bits(0, 5, 4, 3)}}},
                   2, 2);
    bitPair(lock_slot(9), LVRSLP_0, LVRSLP_1, 0, 7);
    bitPair(lock_slot(10), DBGPIN_0, DBGPIN_1, 1, 0);
    bitPair(slot(&WorkingState::ofreq_message), DBGPIN10, DBGPIN11, 1, 1);
    bitPair(lock_slot(11), RSTEN_0, RSTEN_1, 1, 2);
    bitPair(lock_slot(12), ENCR_0, ENCR_1, 1, 3);
    // Keeps only CO1 bits 3..0, which the four pairs above just wrote.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[1] &= 0x0F; });
    bitPair(lock_slot(13), HOSCS_0, HOSCS_1, 2, 0);
    bitPair(slot(&WorkingState::Fs_message), LDOVS_0, LDOVS_1, 2, 1);
    // Clears CO2 bits 3 and 2, which lie between the pairs in bits 1..0 and the divider in bits
    // 6..4.
    add<StepField>(nullptr, [](EncodeContext& c) { c.option[2] &= 0xF3; });
    std::vector<Choice> div;
    // Item i writes code i + 3: FHOSC/32 writes 3 and FHOSC/2 writes 7.
    for (int i = 0; i < 5; ++i) div.push_back({std::to_string(i + 1), {bits(2, 6, 4, i + 3)}});
    add<ListField>(lock_slot(15), FCPUS, div, 4, 4);
    bitPair(lock_slot(14), RDPORT_0, RDPORT_1, 2, 7);
    add<StepField>(nullptr, [](EncodeContext& c) {
        // CO3 is zeroed whole. 0x2F keeps CO4 bits 5 and 3..0, and 0x5E keeps CO5 bits 6 and 4..1.
        c.option[3] = 0x00;
        c.option[4] &= 0x2F;
        c.option[5] &= 0x5E;
    });
    buttons("OK", "CANCLE");
    policy_.placement = Placement::ScreenOnShow;
    policy_.title_buttons = true;
}

void TfrmCfgQX1192::checks(Checks& c) {
    const int div = FCPUS->currentIndex(), lvr = VLVRS->currentIndex();  // lvr: 0 2.2V, 1 2.0V, 2 1.8V
    // div runs from 0 (/32) to 4 (/2). With the LDO at 2.6V, /8 and /4 refuse 1.8V, and /2 refuses
    // anything below 2.2V. For example, /8 (2) with 1.8V (2) gets the 2.0V error.
    if (LDOVS_0->isChecked()) {
        if ((div == 2 || div == 3) && lvr == 2)
            c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
        else if (div == 4 && (lvr == 1 || lvr == 2))
            c.error("错误：当前配置下LVR最低为2.2V，请重新选择LVR或分频！详见用户手册");
    }
    // With the LDO at 2.4V, /2 refuses every chosen LVR; only no selection (-1) passes that row.
    if (LDOVS_1->isChecked()) {
        if ((div == 0 || div == 1) && lvr == 0)
            c.error("错误：当前配置下LVR最高为2.0V，请重新选择LVR或分频！详见用户手册");
        else if ((div == 2 || div == 3) && (lvr == 0 || lvr == 2))
            c.error("错误：当前配置下LVR只允许选2.0V，请重新选择LVR或分频！详见用户手册");
        else if (div == 4 && lvr >= 0)
            c.error("错误：当前配置下不支持选择LVR，请重新选择LDO输出电压或分频！详见用户手册");
    }
}
