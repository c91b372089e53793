#include "dialogs/frame/option_dialog.h"
#include "chip/chip.h"

#include "core/settings.h"
#include "dialogs/frame/main_link.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"
#include "options/programming_target.h"
#include "platform/msg/msg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace optdlg {
namespace {

// The named option slots, in one list for the snapshot.
constexpr std::string WorkingState::*kSlots[] = {
    &WorkingState::xt_message,    &WorkingState::wdt_message,   &WorkingState::lvr_message,
    &WorkingState::sec_message,   &WorkingState::pw_message,    &WorkingState::p12f_message,
    &WorkingState::RC_message,    &WorkingState::cw_message,    &WorkingState::pl_message,
    &WorkingState::Fsys_message,  &WorkingState::Fs_message,    &WorkingState::LCD_message,
    &WorkingState::osc_message,   &WorkingState::lvrs_message,  &WorkingState::freq_message,
    &WorkingState::ofreq_message, &WorkingState::tadj_message,  &WorkingState::lvd_message,
    &WorkingState::smtsel_message, &WorkingState::rotp_message, &WorkingState::odsel_message,
    &WorkingState::divsel_message, &WorkingState::vdsel_message, &WorkingState::rcsmt_message,
};

QLayout* layout_of(QWidget* parent) {
    if (!parent->layout()) new QVBoxLayout(parent);
    return parent->layout();
}

} // namespace

void set_options_verdict(const std::optional<std::string>& refusal) {
    ws().options_refused = !refusal ? std::string() : refusal->empty() ? "配置选项有误，请重新配置OPTION！" : *refusal;
}

Snapshot Snapshot::take() {
    const WorkingState& s = ws();
    Snapshot snap;
    for (auto m : kSlots) snap.named.push_back(s.*m);
    snap.lock = s.lock_message;
    snap.page = s.page_message;
    snap.info = s.info_message;
    snap.temp = s.temp_message;
    snap.targets = s.targets;
    snap.image = s.file_buf;
    snap.option = s.config_option;
    return snap;
}

void Snapshot::restore() const {
    WorkingState& s = ws();
    size_t i = 0;
    for (auto m : kSlots) s.*m = named.at(i++);
    s.lock_message = lock;
    s.page_message = page;
    s.info_message = info;
    s.temp_message = temp;
    if (s.targets != targets) set_download_targets(targets);
    s.file_buf = image;
    s.config_option = option;
}

OptionDialog::OptionDialog(const char* class_name, Model owner, QWidget* parent)
    : LocalDialog(parent), class_name_(class_name), owner_(owner) {
    setObjectName(QString::fromLatin1(class_name).mid(1));  // instance name: class without its T
    setModal(true);
    body_ = new QVBoxLayout(this);
}

bool OptionDialog::serves(Model m) const {
    const CatalogueFacts& c = chip(m).catalogue;
    return m == owner_ || c.dialog == class_name_ || c.dialog_behind_lock == class_name_;
}

std::optional<Model> OptionDialog::selected_served() const {
    for (int i = 0; i < kModelCount; ++i) {
        const Model m = static_cast<Model>(i);
        if (serves(m) && chip_is(m)) return m;
    }
    return std::nullopt;
}

OptionDialog::~OptionDialog() = default;

QGroupBox* OptionDialog::group(const QString& title, const char* name, int columns) {
    auto* g = new QGroupBox(title, this);
    if (name) g->setObjectName(name);
    if (columns > 1)
        g->setProperty("gridColumns", columns);
    new QVBoxLayout(g);
    body_->addWidget(g);
    return g;
}

namespace {

// Relays a box's controls into `columns` columns, filled column by column; a label
// stays with the control it names.
void to_grid(QWidget* box, int columns) {
    QLayout* old = box->layout();
    if (!old || columns < 2) return;
    std::vector<QWidget*> widgets;
    while (QLayoutItem* item = old->takeAt(0)) {
        if (QWidget* w = item->widget()) widgets.push_back(w);
        delete item;
    }
    delete old;
    std::vector<std::vector<QWidget*>> units;
    for (size_t i = 0; i < widgets.size(); ++i) {
        auto* l = qobject_cast<QLabel*>(widgets[i]);
        if (l && i + 1 < widgets.size() && l->buddy() == widgets[i + 1]) {
            units.push_back({widgets[i], widgets[i + 1]});
            ++i;
        } else {
            units.push_back({widgets[i]});
        }
    }
    auto* grid = new QGridLayout(box);
    const int rows = static_cast<int>((units.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    for (size_t u = 0; u < units.size(); ++u) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        for (QWidget* w : units[u]) cell->addWidget(w);
        grid->addLayout(cell, static_cast<int>(u) % rows, static_cast<int>(u) / rows);
    }
}

// Lists whose items are long sentences keep the dialog narrow: the closed box
// shows the start of the text, the open list all of it.
void narrow_wide_lists(QWidget* dialog, int widest) {
    for (QComboBox* c : dialog->findChildren<QComboBox*>()) {
        if (c->sizeHint().width() <= widest) continue;
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
        // The box measures itself again, its least width included.
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(c, &restyled);
        c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
        // The whole of the chosen item on pointing at the box.
        c->setToolTip(c->currentText());
        QObject::connect(c, &QComboBox::currentTextChanged, c, &QWidget::setToolTip);
    }
}

// Captions of edits and lists wider than `widest` break into lines.
void wrap_long_captions(QWidget* dialog, int widest) {
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (!l->buddy() || l->wordWrap() || l->sizeHint().width() <= widest) continue;
        l->setWordWrap(true);
        l->setFixedWidth(widest);
        l->setMinimumHeight(l->heightForWidth(widest));
    }
}

// Height that the tab bar and frame of a paged dialog take from each column.
constexpr int kPageReserve = 60;

// Takes item out of layout without deleting it; a layout taken out loses its
// parent, so that deleting the old layout keeps it.
void detach(QLayout* layout, QLayoutItem* item) {
    if (layout->indexOf(item) < 0) return;
    layout->removeItem(item);
    if (QLayout* l = item->layout()) l->setParent(nullptr);
}

int item_height(QLayoutItem* item) {
    if (QWidget* w = item->widget()) return w->isHidden() ? 0 : w->sizeHint().height();
    return item->sizeHint().height();
}

} // namespace

void OptionDialog::reflow() {
    // Groups that ask for a grid, or that alone are taller than a column.
    for (QGroupBox* g : findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        int columns = g->property("gridColumns").toInt();
        if (columns < 2 && g->sizeHint().height() > kColumnHeight)
            columns = (g->sizeHint().height() + kColumnHeight - 1) / kColumnHeight;
        if (columns > 1) to_grid(g, columns);
    }
    // The body's items (the button row stays at the bottom) go into a row of
    // columns, packed again whenever the set of shown controls changes.
    items_.clear();
    for (int i = 0; i < body_->count(); ++i)
        if (body_->itemAt(i)->layout() != button_row_) items_.push_back(body_->itemAt(i));
    for (QLayoutItem* item : items_) detach(body_, item);
    auto* row = new QHBoxLayout;
    body_->insertLayout(0, row);
    columns_ = row;
    pack();
}

void OptionDialog::unpack() {
    while (QLayoutItem* old = columns_->takeAt(0)) {
        if (QLayout* column = old->layout()) {
            for (QLayoutItem* item : items_) detach(column, item);
            delete column;  // its stretch
        } else {
            delete old;
        }
    }
}

void OptionDialog::pack() {
    // Out of the present columns first.
    unpack();
    // Paged, each column gives up the height of the tab bar.
    pack_into(static_cast<QBoxLayout*>(columns_), items_, pages_ ? kPageReserve : 0);
}

void OptionDialog::pack_into(QBoxLayout* row, const std::vector<QLayoutItem*>& items, int reserve) {
    const int spacing = std::max(body_->spacing(), 6);
    // Ordered packing over the shown items: the fewest columns that hold them
    // within the column height, then the lowest height that still needs no more
    // columns, so the columns come out about equal. Where that is too wide, taller
    // columns.
    std::vector<int> heights, widths;
    int total = 0;
    for (QLayoutItem* item : items) {
        const bool hidden = item->widget() && item->widget()->isHidden();
        heights.push_back(hidden ? 0 : item_height(item) + spacing);
        widths.push_back(hidden ? 0 : item->sizeHint().width());
        total += heights.back();
    }
    auto columns_for = [&](int limit, int* width) {
        int n = 1, used = 0, widest = 0, sum = 0;
        for (size_t i = 0; i < heights.size(); ++i) {
            if (heights[i] == 0) continue;
            if (used > 0 && used + heights[i] > limit) {
                ++n;
                sum += widest + spacing;
                used = 0;
                widest = 0;
            }
            used += heights[i];
            widest = std::max(widest, widths[i]);
        }
        if (width) *width = sum + widest;
        return n;
    };
    int target = std::max(total, 1);
    if (total > kColumnHeight - reserve) {
        for (int limit = kColumnHeight - reserve; limit <= kMaxDialogHeight - 60 - reserve; limit += 20) {
            const int fewest = columns_for(limit, nullptr);
            int lo = 1, hi = limit;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (columns_for(mid, nullptr) <= fewest)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            target = lo;
            int width = 0;
            columns_for(target, &width);
            if (width <= kMaxDialogWidth - 40) break;
        }
    }
    auto* column = new QVBoxLayout;
    int used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        QLayoutItem* item = items[i];
        const int h = heights[i];
        if (h > 0 && used > 0 && used + h > target) {
            column->addStretch();
            row->addLayout(column, 1);
            column = new QVBoxLayout;
            used = 0;
        }
        if (QLayout* l = item->layout())
            column->addLayout(l);
        else
            column->addItem(item);
        used += h;
    }
    column->addStretch();
    row->addLayout(column, 1);
}

void OptionDialog::refit() {
    if (!placed_) return;
    if (!pages_) pack();
    body_->activate();
    setMinimumSize(0, 0);
    const QRect frame = frameGeometry();
    adjustSize();
    fit_caption();
    if (opening_) {
        place();  // not on screen yet: it opens centred at the size it opens with
        return;
    }
    // On screen: the top-left corner stays where the user sees it, unless the new
    // size would reach past the screen.
    keep_on_screen(frame.topLeft());
}

int OptionDialog::caption_width() const {
    // The title bar draws the caption in its own font, often bold; beside it the
    // window icon and the title bar's buttons (a window manager may draw them even
    // where the dialog asks for none).
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(windowTitle()) + 130;
}

void OptionDialog::fit_caption() {
    const int needed = std::min(caption_width(), kMaxDialogWidth);
    if (width() < needed) resize(needed, height());
}

void OptionDialog::keep_on_screen(QPoint frame_top_left) {
    QScreen* s = screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QSize frame = frameGeometry().size();  // the client area at its new size, with its frame
    QPoint at = frame_top_left;
    at.setX(std::min(at.x(), area.right() + 1 - frame.width()));
    at.setY(std::min(at.y(), area.bottom() + 1 - frame.height()));
    // Larger than the screen: the caption and the left edge stay in reach.
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    if (at != pos()) move(at);
}

void OptionDialog::paginate() {
    // The columns, in their order, on as many pages as the width asks for; each
    // page is named after the first group it holds.
    pages_ = new QTabWidget(this);
    pages_->setObjectName("OptionPages");
    if (!page_names_.empty()) {
        paginate_named();
        return;
    }
    pack();
    std::vector<QLayout*> columns;
    while (QLayoutItem* item = columns_->takeAt(0)) {
        if (QLayout* l = item->layout()) {
            l->setParent(nullptr);
            columns.push_back(l);
        } else {
            delete item;
        }
    }
    const int spacing = std::max(body_->spacing(), 6);
    const int room = kMaxDialogWidth - 60;
    QHBoxLayout* page = nullptr;
    int used = 0;
    // A group's name: its title, or for an untitled box the caption of its first control.
    auto name_of = [](QWidget* w) {
        QString t;
        if (auto* g = qobject_cast<QGroupBox*>(w)) t = g->title();
        if (t.trimmed().isEmpty())
            for (QLabel* l : w->findChildren<QLabel*>())
                if (!l->text().trimmed().isEmpty()) {
                    t = l->text();
                    break;
                }
        t = t.trimmed();
        while (t.endsWith(QStringLiteral("：")) || t.endsWith(QLatin1Char(':'))) t.chop(1);
        return t.trimmed();
    };
    std::vector<std::vector<QWidget*>> held;  // the shown groups of each page
    for (QLayout* column : columns) {
        const int w = column->sizeHint().width();
        if (!page || (used > 0 && used + w > room)) {
            auto* sheet = new QWidget;
            page = new QHBoxLayout(sheet);
            pages_->addTab(sheet, QString());
            held.emplace_back();
            used = 0;
        }
        page->addLayout(column, 1);
        for (int i = 0; i < column->count(); ++i)
            if (QWidget* g = column->itemAt(i)->widget(); g && !g->isHidden()) held.back().push_back(g);
        used += w + spacing;
    }
    // Each page is named after the first and the last group it holds.
    for (int i = 0; i < pages_->count(); ++i) {
        const auto& groups = held[static_cast<size_t>(i)];
        QString title = groups.empty() ? QString() : name_of(groups.front());
        if (groups.size() > 1 && !name_of(groups.back()).isEmpty())
            title += QStringLiteral(" … ") + name_of(groups.back());
        pages_->setTabText(i, title.isEmpty() ? QString::number(i + 1) : title);
    }
    body_->insertWidget(0, pages_);
}

void OptionDialog::paginate_named() {
    // The groups of each named page, in the order of the body; a group without a
    // page goes with the group before it.
    unpack();
    std::vector<std::vector<QLayoutItem*>> held(page_names_.size());
    size_t at = 0;
    for (QLayoutItem* item : items_) {
        if (QWidget* w = item->widget()) {
            const QString name = w->property("optionPage").toString();
            for (size_t i = 0; i < page_names_.size(); ++i)
                if (!name.isEmpty() && page_names_[i] == name) at = i;
        }
        held[at].push_back(item);
    }
    for (size_t i = 0; i < held.size(); ++i) {
        auto* sheet = new QWidget;
        auto* row = new QHBoxLayout(sheet);
        pack_into(row, held[i], kPageReserve);
        pages_->addTab(sheet, page_names_[i]);
    }
    body_->insertWidget(0, pages_);
}

void OptionDialog::page(const QString& name, std::initializer_list<const char*> controls) {
    if (std::find(page_names_.begin(), page_names_.end(), name) == page_names_.end()) page_names_.push_back(name);
    for (const char* control : controls) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(control));
        // The box in the dialog's body that holds the control.
        while (w && w->parentWidget() != this) w = w->parentWidget();
        if (w) w->setProperty("optionPage", name);
    }
}

void OptionDialog::fit_screen() {
    auto fits = [this] { return width() <= kMaxDialogWidth && height() <= kMaxDialogHeight; };
    adjustSize();
    if (fits()) return;
    // Too wide: lists whose items are long sentences get narrower closed boxes,
    // then long captions break into lines, and the columns are packed again.
    for (int widest : {280, 200}) {
        narrow_wide_lists(this, widest);
        wrap_long_captions(this, widest + 40);
        // Every layout measures its controls again (boxes inside boxes included).
        for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
        for (QWidget* w : findChildren<QWidget*>())
            if (w->layout()) w->updateGeometry();
        pack();
        body_->activate();
        adjustSize();
        if (fits()) return;
    }
    // Still too large: the columns go onto pages of a tab widget, every control in
    // view of its page, OK and Cancel always in view.
    paginate();
    body_->activate();
    adjustSize();
}

QRadioButton* OptionDialog::radio(QWidget* parent, const char* name, const QString& text) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    layout_of(parent)->addWidget(r);
    return r;
}

QCheckBox* OptionDialog::check(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    layout_of(parent)->addWidget(c);
    return c;
}

QComboBox* OptionDialog::list(QWidget* parent, const char* name, const QStringList& items, const QString& caption) {
    QLabel* l = caption.isEmpty() ? nullptr : label(parent, caption);
    auto* c = new QComboBox(parent);
    if (l) l->setBuddy(c);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(-1);
    layout_of(parent)->addWidget(c);
    return c;
}

QComboBox* OptionDialog::textList(QWidget* parent, const char* name, const QStringList& items, const QString& caption) {
    QComboBox* c = list(parent, name, items, caption);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit* OptionDialog::hexEdit(QWidget* parent, const char* name, const QString& caption) {
    QLabel* l = caption.isEmpty() ? nullptr : label(parent, caption);
    auto* e = new QLineEdit(parent);
    if (l) l->setBuddy(e);
    e->setObjectName(name);
    layout_of(parent)->addWidget(e);
    return e;
}

QLabel* OptionDialog::label(QWidget* parent, const QString& text, const char* name) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    layout_of(parent)->addWidget(l);
    return l;
}

QLabel* OptionDialog::suffix(QWidget* parent, const QString& text, QWidget* control, const char* name) {
    // One row: the control's caption (the label that names it), the control, the suffix.
    QLayout* host = layout_of(parent);
    QLabel* caption = nullptr;
    for (QLabel* l : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->buddy() == control) caption = l;
    const int at = host->indexOf(caption ? static_cast<QWidget*>(caption) : control);
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(caption), control}) {
        if (!w) continue;
        host->removeWidget(w);
        w->setParent(row);
        line->addWidget(w);
    }
    auto* unit = new QLabel(text, row);
    if (name) unit->setObjectName(name);
    unit->setBuddy(control);
    line->addWidget(unit);
    line->addStretch();
    if (auto* box = qobject_cast<QBoxLayout*>(host); box && at >= 0)
        box->insertWidget(at, row);
    else
        host->addWidget(row);
    return unit;
}

void OptionDialog::buttons(const char* ok_name, const char* cancel_name) {
    auto* row = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setObjectName(ok_name);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(cancel_name);
    row->addStretch();
    row->addWidget(ok_);
    row->addWidget(cancel_);
    body_->addLayout(row);
    button_row_ = row;
    connect(ok_, &QPushButton::clicked, this, [this] { okClick(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelClick(); });
}

std::vector<QAbstractButton*> OptionDialog::radios(QWidget* box, const std::vector<const char*>& names,
                                                   const QStringList& texts) {
    std::vector<QAbstractButton*> out;
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back(radio(box, names[i], i < static_cast<size_t>(texts.size()) ? texts[static_cast<int>(i)] : QString()));
    return out;
}

RadioField& OptionDialog::radioGroup(QWidget* box, SlotRef slot, const std::vector<const char*>& names,
                                     const QStringList& texts, std::vector<Choice> choices, int show_default,
                                     int ok_default, ShowPick pick) {
    return add<RadioField>(std::move(slot), radios(box, names, texts), std::move(choices), show_default, ok_default,
                           std::move(pick));
}

RadioField& OptionDialog::radioPair(SlotRef slot, QAbstractButton* first, QAbstractButton* second, Choice a, Choice b,
                                    int show_default, int ok_default) {
    return add<RadioField>(std::move(slot), std::vector<QAbstractButton*>{first, second},
                           std::vector<Choice>{std::move(a), std::move(b)}, show_default, ok_default);
}

QLineEdit* OptionDialog::trimEdit(QWidget* parent, const char* name, const QString& caption,
                                  const QString& form_text, SlotRef slot, HexField::Place place) {
    QLineEdit* e = hexEdit(parent, name, caption);
    e->setText(form_text);
    add<HexField>(slot, e, std::string(name), std::move(place), &HexField::lenient);
    // Nothing stored yet: the edit keeps its form text.
    add<StepField>([e, slot, form_text] { if (nothing_stored(slot())) e->setText(form_text); }, nullptr);
    return e;
}

QGroupBox* OptionDialog::radioBox(const QString& title, const char* n0, const QString& t0, const char* n1,
                                  const QString& t1, QRadioButton*& r0, QRadioButton*& r1) {
    QGroupBox* g = group(title);
    r0 = radio(g, n0, t0);
    r1 = radio(g, n1, t1);
    return g;
}

RadioField& OptionDialog::bitPair(SlotRef slot, QAbstractButton* r0, QAbstractButton* r1, int byte, int n) {
    return radioPair(std::move(slot), r0, r1, {"1", {optdlg::bit(byte, n, 0)}}, {"2", {optdlg::bit(byte, n, 1)}});
}

void OptionDialog::protection_step() {
    const Protection& p = policy_.protection;
    if (!p.slot || read_slot(p.slot) != p.on) return;
    for (const Bits& b : p.copy) write_bits(ws().config_option, b, WriteMode::Set);
}

void relabel_compat(QAbstractButton* yl, QAbstractButton* fl) {
    if (ws().mode_flag != "YES") return;
    yl->setText(QString::fromStdString(ws().mode_yl));
    fl->setText(QString::fromStdString(ws().mode_fl));
}

std::string OptionDialog::caption() const {
    const QString prefix = QCoreApplication::translate(class_name_, policy_.caption_prefix);
    std::string name;
    switch (policy_.caption_name) {
    case CaptionName::ChipMessage: name = ws().chip_message; break;
    case CaptionName::Selected:
    case CaptionName::SharerOrNone:
        if (const auto m = selected_served()) name = slot(*m);
        else if (policy_.caption_name == CaptionName::Selected) name = slot(owner_);
        break;
    case CaptionName::Own: name = slot(owner_); break;
    }
    return prefix.toStdString() + name;
}

void OptionDialog::setVisible(bool visible) {
    // Window flags go in before the first show (changing them hides a shown window).
    if (visible && !placed_) {
        placed_ = true;
        if (!policy_.title_buttons) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        reflow();
        fit_screen();
        setWindowTitle(QString::fromStdString(caption()));
        fit_caption();
        place();
    }
    LocalDialog::setVisible(visible);
}

void OptionDialog::place() {
    QRect area;
    if (policy_.placement == Placement::MainWindow && main_window()) {
        area = main_window()->frameGeometry();
    } else if (policy_.placement == Placement::Screen || policy_.placement == Placement::ScreenOnShow) {
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->geometry();
    }
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void OptionDialog::showEvent(QShowEvent* e) {
    LocalDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        if (policy_.typed_lists)
            for (QComboBox* list : findChildren<QComboBox*>()) typed_text_moves_selection(list);
        opening_ = true;
        formShow();
        opening_ = false;
    }
}

void OptionDialog::formShow() {
    opened_ = std::make_unique<Snapshot>(Snapshot::take());
    setWindowTitle(QString::fromStdString(caption()));
    if (cancel_) cancel_->setEnabled(true);
    if (const std::optional<std::string> error = show_slots()) msg::error_ok(*error);
}

std::optional<std::string> OptionDialog::show_slots() {
    show_first();
    for (Field* f : fields_in_show_order()) {
        try {
            f->show();
        } catch (const NothingStored&) {
            // nothing stored for this field: it keeps its designed state
        } catch (const ShowError& err) {
            return std::string(err.what());
        }
    }
    show_extra();
    return std::nullopt;
}

void OptionDialog::restore_open_state() {
    if (opened_) opened_->restore();
}

std::vector<Field*> OptionDialog::fields_in_show_order() const {
    if (!show_order_.empty()) return show_order_;
    std::vector<Field*> order;
    for (const auto& f : fields_) order.push_back(f.get());
    return order;
}

void OptionDialog::encode_fields(EncodeContext& ctx) {
    for (auto& f : fields_) {
        if (!f->active()) continue;
        f->encode(ctx);
        if (ctx.checks.ended()) break;
    }
}

void OptionDialog::show_what_ok_stores() {
    // Encodes once without a box, only for the slot texts the fields write; shows
    // those texts as the dialog opened on them would; then puts the working state
    // back, so that the OK proper starts from where it was.
    const Snapshot before = Snapshot::take();
    Checks quiet = Checks::quiet();
    EncodeContext ctx{ws().config_option, policy_.write_mode, quiet, false};
    ctx.option.fill(policy_.prefill);
    encode_fields(ctx);
    // A field that cannot be encoded ends the OK proper with its message; the
    // controls stay as the user left them.
    if (!quiet.ended()) {
        for (Field* f : fields_in_show_order()) {
            try {
                f->show_stored();
            } catch (const ShowError&) {
                // a text the field wrote itself always shows; nothing to say here
            }
        }
    }
    before.restore();
}

bool OptionDialog::build(Checks& checks, bool sets_targets) {
    WorkingState& s = ws();
    // The option bytes start from the prefill; each active field encodes its
    // choice into them, then the dialog's own checks run on the result.
    s.config_option.fill(policy_.prefill);
    EncodeContext ctx{s.config_option, policy_.write_mode, checks, sets_targets};
    encode_fields(ctx);
    if (!checks.ended()) {
        for (auto& f : fields_)
            if (f->active()) f->after_encode(ctx);
        for (const Bits& b : policy_.protection.area) write_bits(s.config_option, b, WriteMode::Set);
        encode_extra(ctx);
        if (!checks.ended()) this->checks(checks);
    }
    return checks.ok();
}

void OptionDialog::place_bytes() {
    WorkingState& s = ws();
    const int n = policy_.copy_bytes;
    for (int i = 0; i < n; ++i) s.file_buf[static_cast<size_t>((s.config_addr_start + i) & 0xFFFF)] = s.config_option[i];
    protection_step();
    for (int i = 0; i < n; ++i) s.file_buf[static_cast<size_t>((s.config_pwaddr_start + i) & 0xFFFF)] = s.config_option[i];
    fixed_bytes();
}

namespace {

// Keeps every box of a quiet build to itself: records its text and answers Yes,
// as the first button of a box that asks.
class QuietBoxes : public msg::Backend {
public:
    msg::Answer show(msg::Kind, const std::string& text, const std::string&, msg::Buttons) override {
        texts.push_back(text);
        return msg::Answer::Yes;
    }
    std::vector<std::string> texts;
};

} // namespace

std::optional<std::string> OptionDialog::store_quietly() {
    QuietBoxes quiet;
    msg::ScopedBackend boxes(&quiet);
    const Snapshot before = Snapshot::take();
    if (const std::optional<std::string> error = show_slots()) {
        before.restore();
        return error;
    }
    show_what_ok_stores();
    Checks checks = Checks::quiet();
    if (!note_before_prefill() || !build(checks, false)) {
        before.restore();
        if (!checks.refusal().empty()) return checks.refusal();
        return quiet.texts.empty() ? std::string() : quiet.texts.front();
    }
    place_bytes();
    return std::nullopt;
}

void OptionDialog::okClick() {
    if (!opened_) opened_ = std::make_unique<Snapshot>(Snapshot::take());
    WorkingState& s = ws();
    Checks checks_;
    // What a control shows and what OK stores for it may differ (a list without an
    // item stores its default item): the controls show what OK stores first, so
    // that every step below, the checks included, judges the stored values and the
    // dialog opened again on them gives the same option bytes and the same verdict.
    show_what_ok_stores();
    if (!note_before_prefill()) {
        restore_open_state();
        return;
    }
    // A refused OK leaves everything as it was when the dialog opened.
    if (!build(checks_)) {
        restore_open_state();
        return;
    }
    // Store the settings, place the option bytes into the option area and the
    // option copy, store again; a failed store undoes the OK.
    bool stored = false;
    try {
        write_Update_CM();
        stored = true;
        place_bytes();
        write_Update_CM();
    } catch (const std::exception& err) {
        restore_open_state();
        msg::error(err.what());
        if (stored) {
            // The first write went through: put the settings file back as well.
            try {
                write_Update_CM();
            } catch (const std::exception& again) {
                msg::error(again.what());
            }
        }
        return;
    }
    // The image holds the options this dialog built.
    set_options_verdict(std::nullopt);
    // Refresh: ROM view, check values, information panel.
    refresh_hexeditor();
    set_rom_current_row((s.config_addr_start + policy_.row_offset) / 16);
    if (policy_.set_top_row) set_rom_top_row((s.config_addr_start - 0x20) / 16);
    if (policy_.run_checksum) acount_checksum();
    show_config();
    opened_.reset();
    done(QDialog::Accepted);
    give_back_main();
}

void OptionDialog::cancelClick() {
    restore_open_state();
    LocalDialog::done(QDialog::Rejected);
    give_back_main();
}

void OptionDialog::reject() { cancelClick(); }

} // namespace optdlg
