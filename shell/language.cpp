#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

namespace shell {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
QString WithoutCodeset(QString name) {
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) name.truncate(cut);
    return name.trimmed();
}

// A language code as locales write it ("de", "pt_BR", "sr_Latn"): it becomes part of a file's
// name, so nothing else (a path, a dot) is taken for one.
bool IsLanguageCode(const QString& name) {
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2,8}(_[A-Za-z0-9]{2,8})?$"));
    return code.match(name).hasMatch();
}

bool IsPlainC(const QString& locale) {
    const QString name = WithoutCodeset(locale);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QString ProcessEnvironment(const char* name) {
    return qEnvironmentVariable(name);
}

bool IsEnglish(const QString& language) {
    const QString name = WithoutCodeset(language);
    return name.isEmpty() || IsPlainC(name) || name == QLatin1String("en") ||
           name.startsWith(QLatin1String("en_"));
}

QString ChooseLanguage(const QString& langOption, const EnvironmentReader& environment,
                       const std::function<bool(const QString& language)>& hasTranslation) {
    auto answer = [](const QString& language) {
        const QString code = WithoutCodeset(language);
        return IsEnglish(code) || !IsLanguageCode(code) ? QString() : code;
    };
    if (!langOption.isEmpty()) return answer(langOption);

    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty()) break;
    }
    // gettext's rule, kept for the plain C locale only: C.UTF-8 is what a bare system or a
    // container starts in, and a LANGUAGE set there is a choice someone made.
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX")) return {};
    for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = WithoutCodeset(entry);
        if (IsEnglish(code)) return {};
        if (IsLanguageCode(code) && hasTranslation(code)) return code;
    }
    return answer(locale);
}

QString TranslationsFolderBeside(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../share/mnemra-razu/translations")));
}

QString TranslationFile(const QString& folder, const QString& language) {
    if (folder.isEmpty() || !IsLanguageCode(language)) return {};
    QStringList candidates{language};
    const qsizetype underscore = language.indexOf(QLatin1Char('_'));
    if (underscore > 0) candidates << language.left(underscore);
    for (const QString& candidate : candidates) {
        const QString file = QDir(folder).filePath(QStringLiteral("mnemra-razu_%1.qm").arg(candidate));
        if (QFileInfo(file).isFile()) return file;
    }
    return {};
}

QString InstallTranslations(const QString& langOption) {
    const QString folder = TranslationsFolderBeside(QCoreApplication::applicationDirPath());
    const QString language =
        ChooseLanguage(langOption, ProcessEnvironment, [&folder](const QString& language) {
            return !TranslationFile(folder, language).isEmpty();
        });
    if (language.isEmpty()) return {};
    // Kept for the life of the process: the texts are looked up whenever a screen is built.
    const QString own = TranslationFile(folder, language);
    if (!own.isEmpty()) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(own))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace shell
