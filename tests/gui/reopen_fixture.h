#pragma once
// ReopenWindowTest: a window started on a model, whose projects are saved and
// opened again as a user does (the password lock answered where the chip's
// project opens behind it), and downloads whose outcome is compared before the
// save and after the open.
#include "tests/gui/download_targets_fixture.h"

#include "gui/password_dialog.h"

#include <QLineEdit>

namespace gui_testing {

class ReopenWindowTest : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {
protected:
    // "打开" of a project: no error box comes; the boxes are cleared.
    void open_project_file(const std::string& path) {
        if (model == Model::QX4589) answer_password_lock();
        open_project(path);
        if (HasFatalFailure()) return;
        ASSERT_EQ(ws().chip_message, model_name(model));
    }

private:
};

} // namespace gui_testing
