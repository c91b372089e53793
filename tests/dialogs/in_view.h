#pragma once
// What a user sees of a shown window: nothing to scroll, and every shown control
// whole inside the window and inside each box that holds it. A tab widget's pages
// are looked at one by one, as a user clicks through them.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

namespace dialog_testing {

// The problems found on the page now shown, one line each.
inline std::vector<std::string> out_of_view(QWidget* window) {
    std::vector<std::string> out;
    auto name = [](const QWidget* w) {
        std::string n = w->objectName().toStdString();
        if (n.empty()) {
            if (auto* b = qobject_cast<const QAbstractButton*>(w)) n = b->text().toStdString();
            else if (auto* l = qobject_cast<const QLabel*>(w)) n = l->text().toStdString();
            else if (auto* g = qobject_cast<const QGroupBox*>(w)) n = g->title().toStdString();
        }
        return std::string(w->metaObject()->className()) + " '" + n + "'";
    };
    for (QScrollArea* a : window->findChildren<QScrollArea*>()) {
        if (a->window() != window || !a->isVisible()) continue;
        if (a->horizontalScrollBar()->maximum() > 0)
            out.push_back(name(a) + " scrolls " + std::to_string(a->horizontalScrollBar()->maximum()) + " px across");
        if (a->verticalScrollBar()->maximum() > 0)
            out.push_back(name(a) + " scrolls " + std::to_string(a->verticalScrollBar()->maximum()) + " px down");
    }
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() != window || !c->isVisible()) continue;
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                             (qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget())) ||
                             qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c);
        if (!control) continue;
        // Whole inside every widget up to the window (each clips what it holds).
        for (QWidget* holder = c->parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect r(c->mapTo(holder, QPoint(0, 0)), c->size());
            if (!holder->rect().contains(r)) {
                out.push_back(name(c) + " lies outside " + name(holder));
                break;
            }
            if (holder == window) break;
        }
    }
    return out;
}

// The problems on every page: each tab widget shows each of its pages in turn.
inline std::vector<std::string> out_of_view_on_any_page(QWidget* window) {
    std::set<std::string> out;
    for (const std::string& s : out_of_view(window)) out.insert(s);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (tabs->window() != window) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            for (const std::string& s : out_of_view(window)) out.insert(s);
        }
        tabs->setCurrentIndex(was);
    }
    return {out.begin(), out.end()};
}

} // namespace dialog_testing
