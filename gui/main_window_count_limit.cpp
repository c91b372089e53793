// The main window's menu item "烧录器次数限制".
#include "gui/main_window.h"
#include "gui/count_limit_dialog.h"

void TfrmMain::Num_LimitClick() {
    TFrmencrypt::open(this, [this] { btnMakeMCClick(); });
}
