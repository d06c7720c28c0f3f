// Which language the texts are in: --lang, then the environment in gettext's order.
#include "language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// One row of the table: a label printed when the row fails, the --lang value (an empty string
// means no option), the only environment variables the row's lookup answers for, and the code
// ChooseLanguage must return.
struct Case {
    const char* what;
    const char* option;
    std::map<std::string, QString> environment;
    const char* want; // empty: English
};

// The rows fix the order. A --lang value decides alone, even one that is no code ("../../tmp/evil"
// gives English, not LANG's de_DE). Next comes LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. A C or
// POSIX locale silences LANGUAGE, but C.UTF-8 does not. Untranslated LANGUAGE entries are skipped
// ("sv:fr:de" gives "fr"), and an English entry ends the search. A locale keeps only language and
// territory ("fr_FR.ISO-8859-15@euro" gives "fr_FR"). Anything with a slash is not taken as a
// code.
const Case Cases[] = {
    {"nothing set", "", {}, ""},
    {"C", "", {{"LC_ALL", "C"}}, ""},
    {"C.UTF-8", "", {{"LANG", "C.UTF-8"}}, ""},
    {"POSIX", "", {{"LC_MESSAGES", "POSIX"}}, ""},
    {"an English locale", "", {{"LANG", "en_US.UTF-8"}}, ""},
    {"a German locale", "", {{"LANG", "de_DE.UTF-8"}}, "de_DE"},
    {"a French locale with a modifier", "", {{"LANG", "fr_FR.ISO-8859-15@euro"}}, "fr_FR"},
    {"LC_ALL before LC_MESSAGES", "", {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "fr_FR"},
    {"LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "de_AT"},
    {"LANGUAGE before the locale", "", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
    {"LANGUAGE with no locale set", "", {{"LANGUAGE", "de"}}, "de"},
    {"LANGUAGE's first translated entry", "", {{"LANGUAGE", "sv:fr:de"}, {"LANG", "sv_SE.UTF-8"}}, "fr"},
    {"English early in LANGUAGE", "", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"LANGUAGE without a translated entry", "", {{"LANGUAGE", "sv"}, {"LANG", "de_DE.UTF-8"}}, "de_DE"},
    {"LANGUAGE under C", "", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, ""},
    {"LANGUAGE under POSIX", "", {{"LANGUAGE", "fr"}, {"LANG", "POSIX"}}, ""},
    {"LANGUAGE under C.UTF-8", "", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},
    {"--lang over everything", "fr", {{"LANGUAGE", "de"}, {"LC_ALL", "de_DE.UTF-8"}}, "fr"},
    {"--lang over C", "de", {{"LC_ALL", "C"}}, "de"},
    {"--lang en on a German machine", "en", {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}, ""},
    {"--lang C", "C", {{"LANG", "fr_FR.UTF-8"}}, ""},
    {"--lang that is a path", "../../tmp/evil", {{"LANG", "de_DE.UTF-8"}}, ""},
    {"a LANGUAGE entry that is a path", "", {{"LANGUAGE", "/tmp/de:fr"}, {"LANG", "C.UTF-8"}}, "fr"},
    {"a locale that is no code", "", {{"LANG", "d/e"}}, ""},
};

TEST(ChooseLanguage, FollowsTheOptionThenTheEnvironment) {
    for (const Case& c : Cases) {
        // Answers variable lookups from the row's map only; a name not in it gives a null QString,
        // which must count as unset.
        auto environment = [&c](const char* name) {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? QString() : it->second;
        };
        // Only codes beginning with "de" or "fr" count as translated, so "sv" entries are passed
        // over and English ones never count.
        auto translated = [](const QString& language) {
            return language.startsWith(QLatin1String("de")) || language.startsWith(QLatin1String("fr"));
        };
        // The QString result is compared as std::string, so an empty want means an empty result,
        // the answer that stands for English.
        EXPECT_EQ(shell::ChooseLanguage(QString::fromLatin1(c.option), environment, translated).toStdString(),
                  std::string(c.want))
            << c.what;
    }
}

// Empty, C, POSIX and every en code, with or without territory and charset, need no translator;
// "eo" shows that a leading e alone is not enough.
TEST(ChooseLanguage, EnglishNeedsNoTranslator) {
    for (const char* english : {"", "C", "C.UTF-8", "POSIX", "en", "en_US", "en_GB.UTF-8"})
        EXPECT_TRUE(shell::IsEnglish(QString::fromLatin1(english))) << english;
    for (const char* other : {"de", "de_DE.UTF-8", "fr_CA", "eo"})
        EXPECT_FALSE(shell::IsEnglish(QString::fromLatin1(other))) << other;
}

// The files stay empty: the lookups below depend only on which names exist in the folder, and each
// QFile closes when it goes out of scope at the end of its iteration.
TEST(TranslationFile, FullCodeThenLanguageAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"mnemra-razu_de.qm", "mnemra-razu_pt_BR.qm"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString folder = dir.path();
    EXPECT_EQ(shell::TranslationFile(folder, QStringLiteral("de")), dir.filePath("mnemra-razu_de.qm"));
    // de_AT has no file of its own and falls back to the language alone, de.
    EXPECT_EQ(shell::TranslationFile(folder, QStringLiteral("de_AT")), dir.filePath("mnemra-razu_de.qm"));
    EXPECT_EQ(shell::TranslationFile(folder, QStringLiteral("pt_BR")), dir.filePath("mnemra-razu_pt_BR.qm"));
    // The fallback only drops a territory, never adds one, so pt does not find the pt_BR file.
    EXPECT_TRUE(shell::TranslationFile(folder, QStringLiteral("pt")).isEmpty());
    EXPECT_TRUE(shell::TranslationFile(folder, QStringLiteral("fr")).isEmpty());
    // No folder means no file, even for a language that has one.
    EXPECT_TRUE(shell::TranslationFile(QString(), QStringLiteral("de")).isEmpty());
    // A name that would lead out of the folder finds nothing.
    EXPECT_TRUE(shell::TranslationFile(folder, QStringLiteral("../x/de")).isEmpty());
}

// The folder is reached from the program's folder by going to its parent and down into
// share/mnemra-razu/translations; a trailing slash is tolerated, as /opt/x/bin/ gives
// /opt/x/share/mnemra-razu/translations.
TEST(TranslationsFolder, BesideTheProgramAsInAnInstallation) {
    EXPECT_EQ(shell::TranslationsFolderBeside(QStringLiteral("/usr/bin")),
              QStringLiteral("/usr/share/mnemra-razu/translations"));
    EXPECT_EQ(shell::TranslationsFolderBeside(QStringLiteral("/opt/x/bin/")),
              QStringLiteral("/opt/x/share/mnemra-razu/translations"));
    // An empty program folder gives no folder at all.
    EXPECT_TRUE(shell::TranslationsFolderBeside(QString()).isEmpty());
}

} // namespace
