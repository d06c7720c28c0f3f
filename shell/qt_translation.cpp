#include "qt_translation.h"

#include <QCoreApplication>

namespace shell {

mnemra::TranslateText QtTranslation(const char* context) {
    return
        [context](const char* source) { return QCoreApplication::translate(context, source).toStdString(); };
}

} // namespace shell
