#pragma once
// Qt's own Chinese texts (standard buttons, file dialogs, edit menus): the
// catalogue laid beside the program in translations/, else Qt's installed one.
#include <QString>

class QTranslator;

namespace i18n {

// A translator holding Qt's Chinese catalogue, not yet installed; null when
// neither folder has it. The caller owns it.
QTranslator* load_qt_chinese(const QString& programFolder);

} // namespace i18n
