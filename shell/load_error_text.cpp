#include "load_error_text.h"

#include <QCoreApplication>

namespace shell {

mnemra::TranslateText QtTranslation(const char* context) {
    return
        [context](const char* source) { return QCoreApplication::translate(context, source).toStdString(); };
}

QString LoadErrorText(const mnemra::LoadError& error) {
    return QString::fromStdString(mnemra::WordLoadError(error, QtTranslation("Shell")));
}

} // namespace shell
