#include "platform/filedialog/qt_filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace filedialog {

namespace {
// "description|*.a;*.b" becomes "description (*.a *.b *.A *.B)"; both letter cases
// are listed so that the patterns also match on case-sensitive file systems.
QStringList qt_filters(const std::string& filter) {
    QStringList out;
    for (const auto& e : parse_filter(filter)) {
        QStringList patterns;
        for (const auto& p : e.patterns) {
            QString q = QString::fromStdString(p);
            for (const QString& v : {q, q.toLower(), q.toUpper()})
                if (!patterns.contains(v)) patterns << v;
        }
        out << QString::fromStdString(e.description) + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
    }
    return out;
}
} // namespace

std::optional<Choice> QtFileDialog::show(const Request& request) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
    dialog.setAcceptMode(request.mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qt_filters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A proposed folder opens the dialog in it; a proposed file is preselected.
    const QString proposed = QString::fromStdString(request.file_name);
    if (!proposed.isEmpty()) {
        if (QFileInfo(proposed).isDir()) dialog.setDirectory(proposed);
        else dialog.selectFile(proposed);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    Choice c;
    c.file_name = files.first().toStdString();
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    c.filter_index = index < 0 ? 1 : static_cast<int>(index) + 1;
    return c;
}

} // namespace filedialog
