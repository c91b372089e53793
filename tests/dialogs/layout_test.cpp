// Where the controls of the crowded option dialogs land on screen: every control in
// view without scrolling, each caption beside its control, each unit suffix on the
// row of its edit, and a memory-mode switch that shows or hides groups sizing the
// window to what is shown.
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/in_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace dialog_testing;

namespace {

// The largest window a dialog may open as.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 700;

QRect in_window(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

bool same_row(const QRect& a, const QRect& b) {
    return std::abs(a.center().y() - b.center().y()) <= std::min(a.height(), b.height()) / 2;
}

// Shows the tab page that holds w, if any.
void bring_into_view(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
}

// A caption (a label naming its control) stands right before its control on the
// same row, or right above it, and on the same page.
std::vector<std::string> misplaced_captions(QWidget* window) {
    std::vector<std::string> out;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        QWidget* c = l->buddy();
        if (!c || !c->isVisibleTo(window) || !l->isVisibleTo(window)) continue;
        bring_into_view(c);
        const QRect lr = in_window(l), cr = in_window(c);
        const std::string what = "'" + l->text().toStdString() + "' / " + c->objectName().toStdString();
        if (!l->isVisible() || !c->isVisible()) {
            out.push_back(what + ": not on one page");
            continue;
        }
        const bool before = same_row(lr, cr) && (lr.right() < cr.left() || lr.left() > cr.right());
        const bool above = lr.bottom() <= cr.top() && cr.top() - lr.bottom() <= 12 && lr.left() < cr.right() &&
                           cr.left() < lr.right();
        if (!before && !above) out.push_back(what + ": caption not beside its control");
    }
    return out;
}

class DialogLayout : public DialogTest {
protected:
    // Opens the model's dialog with the option command and runs act on it.
    void with_dialog(Model m, const std::function<void(QWidget*)>& act) {
        testing_support::select_model(m);
        calc_addr();
        on_modal([&](QWidget* w) {
            act(w);
            if (w->isVisible()) w->close();
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
    }
};

// The two fullest forms: all in view on opening, every caption beside its control.
TEST_F(DialogLayout, CrowdedFormsShowEveryControlWithoutScrolling) {
    for (Model m : {Model::J655, Model::QX63F0526}) {
        SCOPED_TRACE(model_name(m));
        with_dialog(m, [](QWidget* w) {
            EXPECT_LE(w->width(), kScreenWidth);
            EXPECT_LE(w->height(), kScreenHeight);
            EXPECT_EQ(out_of_view_on_any_page(w), std::vector<std::string>{});
            EXPECT_EQ(misplaced_captions(w), std::vector<std::string>{});
            // Every field of the form is there to be seen (on some page).
            int lists = 0, edits = 0;
            for (QComboBox* c : w->findChildren<QComboBox*>()) lists += !c->isHidden();
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                edits += !e->isHidden() && !qobject_cast<QComboBox*>(e->parentWidget());
            if (w->objectName() == "frmCfgJ655") {
                EXPECT_EQ(lists, 10);  // WDTT .. SCCIBNS and MTP_MODE
                EXPECT_EQ(edits, 12);  // the trims
            } else {
                EXPECT_EQ(lists, 27);  // 26 option lists and MTP_MODE
                EXPECT_EQ(edits, 9);   // the trims
            }
        });
    }
}

// Each trim edit of QX63P0268 keeps its name before it and its "H" behind it on its
// own row.
TEST_F(DialogLayout, TrimEditsKeepTheirNameAndSuffixOnTheirRow) {
    with_dialog(Model::QX63P0268, [](QWidget* w) {
        EXPECT_EQ(out_of_view(w), std::vector<std::string>{});
        std::vector<int> rows;
        for (const char* name :
             {"OSCCAL", "TADJ", "VBGTCAL", "VREF3CAL", "VREF4CAL", "ITRIM1", "ITRIM6", "ITRIM3", "ITRIM4", "ITRIM5"}) {
            SCOPED_TRACE(name);
            auto* e = w->findChild<QLineEdit*>(name);
            ASSERT_NE(e, nullptr);
            QLabel *caption = nullptr, *unit = nullptr;
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (l->text() == QLatin1String(name) && l->buddy() == e) caption = l;
                if (l->text() == QStringLiteral("H") && l->buddy() == e) unit = l;
            }
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(unit, nullptr);
            const QRect er = in_window(e), cr = in_window(caption), ur = in_window(unit);
            EXPECT_TRUE(same_row(er, ur)) << "H at " << ur.y() << ", edit at " << er.y();
            EXPECT_TRUE(same_row(er, cr)) << "name at " << cr.y() << ", edit at " << er.y();
            EXPECT_LT(cr.right(), er.left());
            EXPECT_GT(ur.left(), er.right());
            EXPECT_LT(ur.left() - er.right(), 30);
            rows.push_back(er.center().y());
        }
        // One edit a row: no two trims share a row.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    });
}

// The window takes no more room than the controls it shows, with a margin.
void expect_sized_to_what_is_shown(QWidget* w) {
    QRect shown;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisible() && c->window() == w && (qobject_cast<QGroupBox*>(c) || qobject_cast<QPushButton*>(c)))
            shown |= in_window(c);
    EXPECT_LE(w->width() - shown.width(), 60) << "width " << w->width() << ", controls " << shown.width();
    EXPECT_LE(w->height() - shown.height(), 60) << "height " << w->height() << ", controls " << shown.height();
    EXPECT_EQ(out_of_view(w), std::vector<std::string>{});
}

struct ModeCase {
    Model model;
    const char* otp_group;  // a group shown in OTP mode only
    const char* mtp_group;  // a group shown in MTP mode only, or none
};

class MemoryModeLayout : public DialogLayout, public testing::WithParamInterface<ModeCase> {};

TEST_P(MemoryModeLayout, SwitchSizesTheWindowToTheShownGroups) {
    const ModeCase c = GetParam();
    auto group_titled = [](QWidget* w, const char* title) -> QGroupBox* {
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (g->title() == QString::fromUtf8(title)) return g;
        return nullptr;
    };
    ws().lvr_message = "1";  // opens in MTP mode
    with_dialog(c.model, [&](QWidget* w) {
        QGroupBox* otp_only = group_titled(w, c.otp_group);
        ASSERT_NE(otp_only, nullptr);
        EXPECT_FALSE(otp_only->isVisible());
        if (c.mtp_group) EXPECT_TRUE(group_titled(w, c.mtp_group)->isVisible());
        expect_sized_to_what_is_shown(w);
        const QSize mtp = w->size();

        click(w, "OTP");
        EXPECT_TRUE(otp_only->isVisible());
        if (c.mtp_group) EXPECT_FALSE(group_titled(w, c.mtp_group)->isVisible());
        expect_sized_to_what_is_shown(w);
        EXPECT_GT(w->width() * w->height(), mtp.width() * mtp.height());
        EXPECT_LE(w->width(), kScreenWidth);
        EXPECT_LE(w->height(), kScreenHeight);

        click(w, "MTP");
        EXPECT_FALSE(otp_only->isVisible());
        expect_sized_to_what_is_shown(w);
        EXPECT_EQ(w->size(), mtp);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MemoryModeLayout,
                         testing::Values(ModeCase{Model::QX63P2383, "WDT 设置", "MTP操作模式"},
                                         ModeCase{Model::QX63P2363, "WDT模式选择", nullptr}));

} // namespace
