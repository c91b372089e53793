#pragma once
// QXA305 option dialog: the shared rows of Page8100Dialog, the trim and reference
// settings and the eight bad-point words.
#include "dialogs/compat/page_8100.h"

#include <QLineEdit>
#include <array>

class TfrmCfgQXA305 : public optdlg::Page8100Dialog {
public:
    TfrmCfgQXA305();
    QComboBox *TEMP, *LDOCAL;
    std::array<QLineEdit*, 8> badPoints{};  // ERADDR0, ERDAT0, ..., ERADDR3, ERDAT3
};
extern TfrmCfgQXA305* frmCfgQXA305;
