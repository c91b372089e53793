// Where the controls of the crowded option dialogs land on screen: every control in
// view without scrolling, each caption beside its control, each unit suffix on the
// row of its edit, and a memory-mode switch that shows or hides groups sizing the
// window to what is shown.
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/in_view.h"
#include "tests/support/memory_map.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <map>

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
        testing_support::lay_out_memory_map();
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

// J655 goes onto pages, each named for what it holds: every group, list and trim on
// the page of its kind.
TEST_F(DialogLayout, J655PagesAreNamedForWhatTheyHold) {
    const std::map<QString, QStringList> expected = {
        {QStringLiteral("存储与加密"),
         {QStringLiteral("COPTBIT校验选择 "), QStringLiteral("UOPTBIT校验选择"), QStringLiteral("DOPTBIT校验选择"),
          QStringLiteral("FLASH容量选择"), QStringLiteral("配置字修改方式选择"), QStringLiteral("代码加密选项"),
          QStringLiteral("烧写模式选择：")}},
        {QStringLiteral("端口"),
         {QStringLiteral("端口滤波选择"), QStringLiteral("读端口选择"), QStringLiteral("SWD PAD输入的用户功能屏蔽"),
          QStringLiteral("PCK0/PDT0编程端口设置："), QStringLiteral("PCK1/PDT1编程端口设置："),
          QStringLiteral("RST外部复位设置"), QStringLiteral("端口输出驱动管开关速度选择"),
          QStringLiteral("端口施密特阈值选择")}},
        {QStringLiteral("时钟与看门狗"),
         {QStringLiteral("WDT模式设置"), QStringLiteral("WDT溢出时间选择："), QStringLiteral("HIRC 振荡频率选择"),
          QStringLiteral("高频时钟下Fsys分频选择："), QStringLiteral("HIRC振荡等待时间选择位")}},
        {QStringLiteral("电源与复位"),
         {QStringLiteral("LVR模式设置"), QStringLiteral("LVR复位电压选择："), QStringLiteral("DLVR复位电压选择"),
          QStringLiteral("PMU LDO电压选择位"), QStringLiteral("数字LDO模式选择位")}},
        {QStringLiteral("模拟"),
         {QStringLiteral("模拟电压输出选择"), QStringLiteral("ADC电荷泵使能位"), QStringLiteral("温度传感器斩波使能位"),
          QStringLiteral("温度传感器元件匹配使能位"), QStringLiteral("温度传感器斩波分频选择位"),
          QStringLiteral("DISCO模拟口使能位"), QStringLiteral("SCC IBN电流选择位")}},
        {QStringLiteral("修调"),
         {"PTIME", "ETIME", "HIRCCAL", "LVRCAL", "DISCICAL", "ADVCAL", "CPVCAL", "LDOCAL", "LIRCCAL", "TSVCAL",
          "SCCICAL", "TSBASE"}},
    };
    with_dialog(Model::J655, [&](QWidget* w) {
        auto* tabs = w->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        // What each page holds: group titles, list captions and trim names.
        std::map<QString, QStringList> held;
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i) {
            const QString name = tabs->tabText(i);
            names << name;
            QStringList& on = held[name];
            for (QGroupBox* g : tabs->widget(i)->findChildren<QGroupBox*>())
                if (!g->title().isEmpty()) on << g->title();
            for (QLabel* l : tabs->widget(i)->findChildren<QLabel*>())
                if (qobject_cast<QComboBox*>(l->buddy())) on << l->text();
            for (QLineEdit* e : tabs->widget(i)->findChildren<QLineEdit*>())
                if (!qobject_cast<QComboBox*>(e->parentWidget())) on << e->objectName();
        }
        EXPECT_EQ(names, (QStringList{QStringLiteral("存储与加密"), QStringLiteral("端口"), QStringLiteral("时钟与看门狗"),
                                      QStringLiteral("电源与复位"), QStringLiteral("模拟"), QStringLiteral("修调")}));
        for (const auto& [page, items] : expected) {
            SCOPED_TRACE(page.toStdString());
            QStringList want = items, got = held[page];
            want.sort();
            got.sort();
            EXPECT_EQ(got, want) << got.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_EQ(out_of_view_on_any_page(w), std::vector<std::string>{});
    });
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
        if (c.mtp_group) { EXPECT_TRUE(group_titled(w, c.mtp_group)->isVisible()); }
        expect_sized_to_what_is_shown(w);
        const QSize mtp = w->size();

        click(w, "OTP");
        EXPECT_TRUE(otp_only->isVisible());
        if (c.mtp_group) { EXPECT_FALSE(group_titled(w, c.mtp_group)->isVisible()); }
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

// A switch leaves the window where the user has it: the top-left corner stays put
// through a switch and back, so the radio just clicked stays under the pointer.
TEST_P(MemoryModeLayout, SwitchKeepsTheWindowWhereItIs) {
    // A main window to open on, away from where the user then drags the dialog.
    QWidget main_window;
    main_window.setGeometry(240, 160, 500, 380);
    optdlg::main_link().main_window = [&] { return &main_window; };
    ws().lvr_message = "1";  // opens in MTP mode
    with_dialog(GetParam().model, [&](QWidget* w) {
        const QRect area = w->screen()->availableGeometry();
        w->move(area.topLeft() + QPoint(37, 23));
        const QPoint at = w->frameGeometry().topLeft();
        const QPoint radio = find<QWidget>(w, "MTP")->mapToGlobal(QPoint(0, 0));
        click(w, "OTP");
        EXPECT_EQ(w->frameGeometry().topLeft(), at);
        click(w, "MTP");
        EXPECT_EQ(w->frameGeometry().topLeft(), at);
        EXPECT_EQ(find<QWidget>(w, "MTP")->mapToGlobal(QPoint(0, 0)), radio);
    });
}

// A window that grows near the edge of the screen is moved back onto it, no further
// than it has to.
TEST_P(MemoryModeLayout, GrowingNearTheScreenEdgeStaysOnScreen) {
    ws().lvr_message = "1";  // opens in MTP mode, the smaller size
    with_dialog(GetParam().model, [&](QWidget* w) {
        const QRect area = w->screen()->availableGeometry();
        // Bottom-right corner 5 px inside the screen's.
        const QSize small = w->frameGeometry().size();
        w->move(area.right() - 4 - small.width(), area.bottom() - 4 - small.height());
        const QPoint was = w->frameGeometry().topLeft();
        click(w, "OTP");
        const QRect now = w->frameGeometry();
        ASSERT_GT(now.width() * now.height(), small.width() * small.height());
        EXPECT_TRUE(area.contains(now)) << "window at " << now.x() << "," << now.y() << " " << now.width() << " x "
                                        << now.height();
        // Moved only as far as the screen asks.
        EXPECT_EQ(now.x(), std::min(was.x(), area.right() + 1 - now.width()));
        EXPECT_EQ(now.y(), std::min(was.y(), area.bottom() + 1 - now.height()));
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MemoryModeLayout,
                         testing::Values(ModeCase{Model::QX63P2383, "WDT 设置", "MTP操作模式"},
                                         ModeCase{Model::QX63P2363, "WDT模式选择", nullptr}));

} // namespace
