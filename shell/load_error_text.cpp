/*
 * Turns a loader error into a QString sentence via WordLoadError, passing QtTranslation("Shell"),
 * reading its bytes as UTF-8.
 */
#include "load_error_text.h"

#include "qt_translation.h"

namespace shell {

QString LoadErrorText(const mnemra::LoadError& error) {
    return QString::fromStdString(mnemra::WordLoadError(error, QtTranslation("Shell")));
}

} // namespace shell
