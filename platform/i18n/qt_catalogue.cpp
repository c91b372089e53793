/*
 * Looks for Qt's catalogue for Chinese (China) first in the program's translations folder, then in
 * Qt's installed translations path; an empty program folder is skipped, and the first successful
 * load wins.
 */
#include "platform/i18n/qt_catalogue.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace i18n {

QTranslator* load_qt_chinese(const QString& programFolder) {
    auto* t = new QTranslator;
    const QStringList folders = {
        programFolder.isEmpty() ? QString() : programFolder + "/translations",
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString& folder : folders)
        if (!folder.isEmpty() && t->load(QLocale(QLocale::Chinese, QLocale::China), "qt", "_", folder)) return t;
    // Neither folder had the catalogue, so the translator is freed here.
    delete t;
    return nullptr;
}

} // namespace i18n
