/*
 * Widens the rolling-code button to fit its longest caption and moves the neighbouring widget to
 * make room, working on absolute geometry rather than layouts. width_for takes the larger of the
 * style's push-button size and the text plus margins and frames. fit_rolling_button resizes the
 * button's column and its group by the shortfall, and shifts and narrows the neighbour and its
 * pages' views by the same amount.
 */
#include "gui/rolling_button.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// The width a push button needs to show text whole, frame and margins included.
int width_for(const QPushButton* button, const QString& text) {
    // initFrom copies the button's state, font direction and palette into the option, so the style
    // measures it as it would draw it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QFontMetrics fm = button->fontMetrics();
    const QSize content(fm.horizontalAdvance(text), fm.height());
    const QStyle* style = button->style();
    // The style's own measure, and no less than the text with the button's margin
    // and frame on either side.
    const int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // For example, a text advance of 80 px with a margin metric of 6 and a frame width of 2 gives
    // a floor of 80 + 12 + 4 = 96 px; the style's answer is used when it is larger.
    return std::max(style->sizeFromContents(QStyle::CT_PushButton, &option, content, button).width(),
                    content.width() + margins);
}

} // namespace

void fit_rolling_button(QPushButton* button, const QStringList& captions, QWidget* beside) {
    int want = width_for(button, button->text());
    for (const QString& c : captions) want = std::max(want, width_for(button, c));
    // For example, a 75-px button whose widest caption needs 96 px gives an extra of 21, and
    // everything below grows, moves or shrinks by 21.
    const int extra = want - button->width();
    if (extra <= 0) return;
    // The button must have a parent widget; that parent is taken as the group.
    QWidget* group = button->parentWidget();
    const int left = button->x(), width = button->width();
    // Each direct child button with the same x and width, which includes the button itself, is
    // resized so the column stays even.
    for (QPushButton* b : group->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->x() == left && b->width() == width) b->resize(want, b->height());
    // Only the group's width grows; its height is left as it is.
    group->resize(group->width() + extra, group->height());
    if (!beside) return;
    // The neighbour's left edge moves right by extra and its width shrinks by the same amount, so
    // its right edge stays where it was.
    beside->setGeometry(beside->x() + extra, beside->y(), beside->width() - extra, beside->height());
    // For a tab widget, each page's direct children also narrow by extra; their x positions are
    // left unchanged.
    if (auto* pages = qobject_cast<QTabWidget*>(beside))
        for (int i = 0; i < pages->count(); ++i)
            for (QWidget* view : pages->widget(i)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                view->resize(view->width() - extra, view->height());
}
