/*
 * Defines the global dialog pointer and a constructor that gives Form3088 the model, three byte
 * values, six clock-source labels with slot keys "1" to "6", and the number 544.
 */
#include "dialogs/mtp/qx63p0568_dialog.h"

TfrmCfgQX63P0568* frmCfgQX63P0568 = nullptr;

TfrmCfgQX63P0568::TfrmCfgQX63P0568()
    : Form3088("TfrmCfgQX63P0568",
               {Model::QX63P0568, 0xF5, 0xFB, 0xCF,
                {QStringLiteral("000： 内部RC"), QStringLiteral("010：RTC模式"), QStringLiteral("100：外部4M-16M晶体"),
                 QStringLiteral("101：外部455K晶体"), QStringLiteral("110：外部32K晶体"), QStringLiteral("111： 外部RC")},
                {"1", "2", "3", "4", "5", "6"},
                624 - 80}) {}
