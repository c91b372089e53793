// The rolling-code button of the main window shows each of its captions whole.
#include "tests/gui/main_fixture.h"

#include "gui/rolling_code_dialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

using namespace gui_testing;

namespace {

class RollingCaption : public MainWindowTest {
protected:
    void TearDown() override {
        FrmDynamicID = nullptr;
        MainWindowTest::TearDown();
    }
    // Sets the rolling code and the count limit in the rolling-code dialog, then OK.
    void store(bool rolling, bool count) {
        QTest::mouseClick(frm->btnVerify, Qt::LeftButton);
        ASSERT_NE(FrmDynamicID, nullptr);
        for (auto [name, on] : {std::pair{"rbDisable", rolling}, std::pair{"nmDisable", count}}) {
            auto* box = FrmDynamicID->findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name;
            if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        QTest::mouseClick(FrmDynamicID->findChild<QPushButton*>("btOK"), Qt::LeftButton);
    }
};

QRect in(const QWidget* w, const QWidget* top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

TEST_F(RollingCaption, ButtonHoldsEveryCaptionWhole) {
    start();
    testing_support::select_model(Model::J655);  // rolling code and count limit apart
    struct Case {
        bool rolling, count;
        const char* caption;
    };
    const Case cases[] = {{true, true, "滚动码 + 数量限制 已ON"},
                          {false, true, "仅数量限制 已ON"},
                          {true, false, "仅滚动码设置 已On"},
                          {false, false, "滚动码 + 数量限制 已Off"}};
    QPushButton* b = frm->btnVerify;
    const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                        2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        store(c.rolling, c.count);
        ASSERT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + margins);
    }
    // The button inside its group, the group clear of the pages beside it, and the
    // hex views with room for their sixteen bytes a row.
    auto* group = b->parentWidget();
    auto* pages = frm->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    QWidget* client = group->parentWidget();
    EXPECT_TRUE(group->rect().contains(in(b, group)));
    EXPECT_LT(in(group, client).right(), in(pages, client).left());
    EXPECT_TRUE(client->rect().contains(in(pages, client)));
    for (const char* name : {"HexEditor1", "HexEdit1", "HexEdit2"}) {
        auto* view = frm->findChild<QAbstractScrollArea*>(name);
        ASSERT_NE(view, nullptr) << name;
        pages->setCurrentWidget(view->parentWidget());
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << name;
        EXPECT_TRUE(view->parentWidget()->rect().contains(view->geometry())) << name;
    }
    // Every button of the column keeps one width.
    for (auto* other : group->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other->x() == b->x()) { EXPECT_EQ(other->width(), b->width()) << other->objectName().toStdString(); }
}

} // namespace
