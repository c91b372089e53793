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
    // The password lock that a project of QX4589 opens behind, answered with the
    // right password when it shows.
    void answer_password_lock() {
        auto look = std::make_shared<std::function<void(int)>>();
        *look = [weak = std::weak_ptr(look)](int tries) {
            auto* lock = qobject_cast<TfrmEncryption*>(QApplication::activeModalWidget());
            if (lock && lock->isVisible()) {
                QTest::keyClicks(lock->edPassword, QStringLiteral("947.kit"));
                QTest::mouseClick(lock->btOK, Qt::LeftButton);
            } else if (auto again = weak.lock(); again && tries > 0) {
                QTimer::singleShot(5, [again, tries] { (*again)(tries - 1); });
            }
        };
        lock_watch_ = look;
        QTimer::singleShot(5, [look] { (*look)(400); });
    }

    // "打开" of a project: no error box comes; the boxes are cleared.
    void open_project_file(const std::string& path) {
        if (model == Model::QX4589) answer_password_lock();
        open_project(path);
        if (HasFatalFailure()) return;
        ASSERT_EQ(ws().chip_message, model_name(model));
    }

private:
    std::shared_ptr<std::function<void(int)>> lock_watch_;  // kept while it waits for the lock
};

} // namespace gui_testing
