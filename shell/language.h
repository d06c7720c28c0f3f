// The language of the program's texts: which one the student's system asks for, and loading its
// translations. Numbers follow the locale on their own (number_text.h); this is only the words.
#pragma once

#include <QString>

#include <functional>

namespace shell {

// Reads one environment variable; empty when it is not set.
using EnvironmentReader = std::function<QString(const char* name)>;

// The process's own environment.
QString ProcessEnvironment(const char* name);

// The language code ("de", "fr", "pt_BR", ...) the texts are to be in, or an empty string for
// the program's own English. A --lang value, when given, decides alone. Otherwise the first of
// LC_ALL, LC_MESSAGES and LANG that is set names the locale; "C" and "POSIX" mean English
// whatever LANGUAGE says, as gettext has it. LANGUAGE, a colon-separated list of preferences, is
// read first otherwise (also under C.UTF-8): its first entry that can be had (hasTranslation) or
// that is English wins; else the locale's language. Codesets and modifiers (".UTF-8", "@euro")
// are dropped; a C locale with a codeset is English. Anything that is not a language code (a
// path, say) is no language: English.
QString ChooseLanguage(const QString& langOption, const EnvironmentReader& environment,
                       const std::function<bool(const QString& language)>& hasTranslation);

// True when language names English, for which no translator is loaded.
bool IsEnglish(const QString& language);

// Where the translations of an installation whose program lies in programFolder are:
// <prefix>/bin/../share/mnemra-razu/translations (the build tree has the same layout).
QString TranslationsFolderBeside(const QString& programFolder);

// The file of the program's translations into language in folder, when there is one: the full
// code first ("pt_BR"), then the language alone ("pt"). Empty when there is none.
QString TranslationFile(const QString& folder, const QString& language);

// Chooses the language for this process (ChooseLanguage with the process's environment and the
// translations beside the running program) and installs its translators: the program's own and
// Qt's for its standard buttons and boxes, where Qt ships them. Needs the application object.
// Returns the language chosen; empty for English, where nothing is installed.
QString InstallTranslations(const QString& langOption);

} // namespace shell
