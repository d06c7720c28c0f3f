/*
 * Adapts Qt's translation tables to the engine's translation function, which works in std::string.
 */
#include "qt_translation.h"

#include <QCoreApplication>

namespace shell {

mnemra::TranslateText QtTranslation(const char* context) {
    // The captured context pointer must outlive the returned function.
    return
        [context](const char* source) { return QCoreApplication::translate(context, source).toStdString(); };
}

QString WordedFailure(const mnemra::RunFailure& failure) {
    return QString::fromStdString(mnemra::WordRunFailure(failure, QtTranslation("ErrorReport")));
}

} // namespace shell
