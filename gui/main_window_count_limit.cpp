// The main window's menu item "烧录器次数限制".
#include "app/gui/UnitMain.h"
#include "files/gui/UnitFrmEncrypt.h"

void TfrmMain::Num_LimitClick() {
    TFrmencrypt::open(this, [this] { btnMakeMCClick(); });
}
