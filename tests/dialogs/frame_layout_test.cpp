// The frame's layout on dialogs made for the test: a unit suffix stays on the row of
// its edit however a tall box is split into columns, a dialog too large for one
// screen goes onto tab pages with nothing to scroll (pages the dialog names hold the
// groups named for them), and a switch that hides groups shrinks the dialog to what
// is left.
#include "dialogs/frame/option_dialog.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/in_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace dialog_testing;
using namespace optdlg;

namespace {

QRect in_window(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// One box of `count` named edits, each with a unit behind it: taller than a column.
class Suffixed : public OptionDialog {
public:
    std::vector<QLineEdit*> edits;
    std::vector<QLabel*> units;
    explicit Suffixed(int count) : OptionDialog("TfrmCfgSuffixed", Model::QX65P7575) {
        QGroupBox* box = group(QString());
        for (int i = 0; i < count; ++i) {
            const QByteArray name = "TRIM" + QByteArray::number(i);
            edits.push_back(hexEdit(box, name.constData(), QString::fromLatin1(name)));
            units.push_back(suffix(box, i % 2 ? QStringLiteral("H") : QStringLiteral("ms"), edits.back()));
        }
        buttons("OK", "CANCLE");
    }
};

// Many groups of long radio texts: more than one screen holds.
class Crowded : public OptionDialog {
public:
    QGroupBox* last = nullptr;
    Crowded() : OptionDialog("TfrmCfgCrowded", Model::QX65P7575) {
        for (int g = 0; g < 40; ++g) {
            last = group(QStringLiteral("组 %1").arg(g));
            for (int r = 0; r < 3; ++r)
                radio(last, nullptr, QStringLiteral("选项 %1 的一段相当长的说明文字，占去不少宽度").arg(r));
        }
        buttons("OK", "CANCLE");
    }
};

// 24 groups of long radio texts, too many for one screen, on two named pages: the
// first group and the thirteenth are named, the others follow the group before them.
class Named : public OptionDialog {
public:
    std::vector<QGroupBox*> groups;
    Named() : OptionDialog("TfrmCfgNamed", Model::QX65P7575) {
        for (int g = 0; g < 24; ++g) {
            groups.push_back(group(QStringLiteral("组 %1").arg(g)));
            for (int r = 0; r < 3; ++r) {
                const QByteArray name = "R" + QByteArray::number(g) + "_" + QByteArray::number(r);
                radio(groups.back(), name.constData(), QStringLiteral("选项 %1 的一段相当长的说明文字，占去不少宽度").arg(r));
            }
        }
        buttons("OK", "CANCLE");
        page(QStringLiteral("甲"), {"R0_1"});
        page(QStringLiteral("乙"), {"R12_0"});
    }
};

class FrameLayout : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testing_support::select_model(Model::QX65P7575);
    }
};

TEST_F(FrameLayout, SuffixStaysOnTheRowOfItsEdit) {
    for (int count : {3, 40}) {  // a box that stays whole, and one split into columns
        SCOPED_TRACE(count);
        Suffixed d(count);
        on_modal([&](QWidget* w) {
            EXPECT_EQ(out_of_view(w), std::vector<std::string>{});
            for (size_t i = 0; i < d.edits.size(); ++i) {
                const QRect e = in_window(d.edits[i]), u = in_window(d.units[i]);
                EXPECT_EQ(d.units[i]->buddy(), d.edits[i]);
                EXPECT_LE(std::abs(e.center().y() - u.center().y()), e.height() / 2) << "edit " << i;
                EXPECT_GT(u.left(), e.right()) << "edit " << i;
                EXPECT_LT(u.left() - e.right(), 30) << "edit " << i;
            }
            click(w, "CANCLE");
        });
        d.exec();
        ASSERT_TRUE(script_done());
    }
}

TEST_F(FrameLayout, TooLargeForOneScreenGoesOntoPagesWithoutScrolling) {
    Crowded d;
    on_modal([&](QWidget* w) {
        EXPECT_LE(w->width(), 1024);
        EXPECT_LE(w->height(), 700);
        auto* pages = w->findChild<QTabWidget*>();
        ASSERT_NE(pages, nullptr);
        EXPECT_GT(pages->count(), 1);
        // A page is named after the groups it holds.
        EXPECT_TRUE(pages->tabText(0).startsWith(QStringLiteral("组 0"))) << pages->tabText(0).toStdString();
        EXPECT_TRUE(pages->tabText(pages->count() - 1).endsWith(QStringLiteral("组 39")));
        EXPECT_EQ(out_of_view_on_any_page(w), std::vector<std::string>{});
        click(w, "CANCLE");
    });
    d.exec();
    ASSERT_TRUE(script_done());
}

TEST_F(FrameLayout, NamedPagesHoldTheGroupsNamedForThem) {
    Named d;
    on_modal([&](QWidget* w) {
        auto* pages = w->findChild<QTabWidget*>();
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(pages->count(), 2);
        EXPECT_EQ(pages->tabText(0), QStringLiteral("甲"));
        EXPECT_EQ(pages->tabText(1), QStringLiteral("乙"));
        for (int g = 0; g < 24; ++g)
            EXPECT_TRUE(pages->widget(g < 12 ? 0 : 1)->isAncestorOf(d.groups[static_cast<size_t>(g)])) << "group " << g;
        EXPECT_LE(w->width(), 1024);
        EXPECT_LE(w->height(), 700);
        EXPECT_EQ(out_of_view_on_any_page(w), std::vector<std::string>{});
        click(w, "CANCLE");
    });
    d.exec();
    ASSERT_TRUE(script_done());
}

TEST_F(FrameLayout, HidingGroupsShrinksTheDialog) {
    Crowded d;
    on_modal([&](QWidget* w) {
        const QSize full = w->size();
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (g != d.last) g->hide();
        d.refit();
        EXPECT_LT(w->width(), full.width());
        EXPECT_LT(w->height(), full.height());
        EXPECT_EQ(out_of_view(w), std::vector<std::string>{});
        click(w, "CANCLE");
    });
    d.exec();
    ASSERT_TRUE(script_done());
}

} // namespace
