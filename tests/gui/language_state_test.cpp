// A language switch brings texts, never state: the captions that commands have
// set (the programmer's firmware version, the rolling-code state) and every
// enabled and shown state are as before, through English and back to Chinese.
#include "tests/gui/main_fixture.h"

#include "gui/programming_dialog.h"
#include "gui/rolling_code_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <map>

using namespace gui_testing;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Caption, enabled and shown state of every named control and menu item.
std::map<QString, QString> controls(TfrmMain* frm) {
    std::map<QString, QString> out;
    auto caption = [](const QObject* o) {
        QStringList parts;
        for (const char* p : {"text", "title", "toolTip", "windowTitle"}) {
            const QVariant v = o->property(p);
            if (v.isValid() && !v.toString().isEmpty()) parts << QString::fromLatin1(p) + "=" + v.toString();
        }
        return parts.join(QLatin1Char('|'));
    };
    for (const QWidget* w : frm->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->window() != frm) continue;
        out[w->objectName()] = caption(w) + QStringLiteral(" enabled=%1 shown=%2").arg(w->isEnabled()).arg(w->isVisibleTo(frm));
    }
    for (const QAction* a : frm->findChildren<QAction*>()) {
        if (a->objectName().isEmpty()) continue;
        out[a->objectName()] = caption(a) + QStringLiteral(" enabled=%1 shown=%2").arg(a->isEnabled()).arg(a->isVisible());
    }
    for (QMenu* m : frm->findChildren<QMenu*>())
        out[m->objectName() + "/menu"] = QStringLiteral("enabled=%1").arg(m->menuAction()->isEnabled());
    for (int i = 0; i < frm->PageControl1->count(); ++i)
        out[QStringLiteral("tab%1").arg(i)] = frm->PageControl1->tabText(i) +
                                             QStringLiteral(" shown=%1").arg(frm->PageControl1->isTabVisible(i));
    out["window"] = frm->windowTitle();
    return out;
}

class LanguageState : public MainWindowTest {
protected:
    void TearDown() override {
        FrmDynamicID = nullptr;
        MainWindowTest::TearDown();
    }
};

TEST_F(LanguageState, SwitchKeepsRuntimeCaptionsAndEnabledStates) {
    start();
    // The programmer's firmware version in status panel 0.
    const QString firmware = frm->statusText(0);
    ASSERT_TRUE(firmware.startsWith(QLatin1Char('v'))) << firmware.toStdString();

    // Rolling code and count limit on (a model that keeps them apart).
    testing_support::select_model(Model::J655);
    QTest::mouseClick(frm->btnVerify, Qt::LeftButton);
    ASSERT_NE(FrmDynamicID, nullptr);
    for (const char* name : {"rbDisable", "nmDisable"}) {
        auto* box = FrmDynamicID->findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    QTest::mouseClick(FrmDynamicID->findChild<QPushButton*>("btOK"), Qt::LeftButton);
    const QString rolling = u("滚动码 + 数量限制 已ON");
    ASSERT_EQ(frm->btnVerify->text(), rolling);

    // Closing the programming dialog enables "下载+编程", which the form disables.
    frm->btnProgramClick();
    ASSERT_NE(frmProgram, nullptr);
    QTest::mouseClick(frmProgram->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    ASSERT_TRUE(frm->btnProgram->isEnabled());
    // A button a command keeps disabled.
    frm->btnRead->setEnabled(false);

    const auto before = controls(frm);
    for (QAction* item : {frm->LanguageEnglish, frm->LanguageChinese}) {
        SCOPED_TRACE(item->objectName().toStdString());
        item->trigger();
        const auto after = controls(frm);
        for (const auto& [name, state] : before) {
            auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name.toStdString();
            EXPECT_EQ(it->second, state) << name.toStdString();
        }
        EXPECT_EQ(frm->statusText(0), firmware);
        EXPECT_EQ(frm->btnVerify->text(), rolling);
        EXPECT_TRUE(frm->btnProgram->isEnabled());
        EXPECT_FALSE(frm->btnRead->isEnabled());
        EXPECT_FALSE(frm->EDIT1->menuAction()->isEnabled());
    }
    EXPECT_TRUE(frm->LanguageChinese->isChecked());
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
