// What the engine says (a training file that did not load, an experiment's refusal), in the
// student's language: English is the engine's own sentence byte for byte, and German and French are
// the sentences the translation tables have always given for the same value.
#include "experiment_texts.h"
#include "load_error_text.h"
#include "qt_translation.h"
#include "run_texts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using E = mnemra::LoadError;
using K = mnemra::LoadErrorKind;
using P = mnemra::LoadPlace;

// An error about the whole file, with no place in it. reason is the system's text, which appears
// as given after the colon for CannotOpen.
E Whole(K kind, const char* file, const char* reason = "") {
    E e;
    e.kind = kind;
    e.fileName = file;
    e.reason = reason;
    return e;
}

// An error at a place in the file, with line and column. line is 64-bit, so a line past the range
// of int, like 3000000000, can be reported. more, when given, fills the fields a kind needs, such
// as the shown text, a count, or a unit and pattern; an empty std::function is skipped.
E Placed(K kind, const char* file, P place, std::int64_t line, std::int64_t column,
         const std::function<void(E&)>& more = {}) {
    E e = Whole(kind, file);
    e.place = place;
    e.line = line;
    e.column = column;
    if (more) more(e);
    return e;
}

// One error with the sentence each language must give for it, compared byte for byte.
struct Worded {
    E error;
    const char* english;
    const char* german;
    const char* french;
};

// Every kind of sentence the loader makes, with the texts each language gave when the sentences
// were read back from English.
const Worded Sentences[] = {
    {Whole(K::CannotOpen, "a.net", "No such file or directory"),
     "The training file \"a.net\" could not be opened: No such file or directory.",
     "Die Trainingsdatei \"a.net\" konnte nicht geöffnet werden: No such file or directory.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être ouvert : No such file or directory."},
    {Whole(K::NotRegularFile, "a.net"),
     "The training file \"a.net\" could not be opened: It is not a regular file.",
     "Die Trainingsdatei \"a.net\" konnte nicht geöffnet werden: Es ist keine reguläre Datei.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être ouvert : Ce n'est pas un fichier ordinaire."},
    {Whole(K::TooLargeForMemory, "a.net"),
     "The training file \"a.net\" could not be loaded: it is too large for the memory.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: sie ist zu groß für den Arbeitsspeicher.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : il est trop grand pour la mémoire "
     "disponible."},
    {Placed(K::NotANumber, "a.net", P::OutputUnits, 1, 1, [](E& e) { e.shown = "x"; }),
     "The training file \"a.net\" could not be loaded: the number of output units (line 1, column 1) is not "
     "a number: \"x\".",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: die Anzahl der Ausgabeeinheiten (Zeile 1, "
     "Spalte 1) ist keine Zahl: \"x\".",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : le nombre d'unités de sortie (ligne 1, "
     "colonne 1) n'est pas un nombre : \"x\"."},
    {Placed(K::WholeTooLarge, "a.net", P::SecondHeaderValue, 1, 3),
     "The training file \"a.net\" could not be loaded: the second header value (line 1, column 3) is too "
     "large for a whole number.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: der zweite Wert des Dateikopfs (Zeile 1, "
     "Spalte 3) ist zu groß für eine ganze Zahl.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : la deuxième valeur de l'en-tête (ligne "
     "1, colonne 3) est trop grand pour un nombre entier."},
    {Placed(K::NegativeCount, "a.net", P::InputUnits, 1, 5),
     "The training file \"a.net\" could not be loaded: the number of input units (line 1, column 5) is "
     "negative, so it cannot be a count.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: die Anzahl der Eingabeeinheiten (Zeile 1, "
     "Spalte 5) ist negativ und kann daher keine Anzahl sein.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : le nombre d'unités d'entrée (ligne 1, "
     "colonne 5) est négatif, ce ne peut donc pas être un nombre d'éléments."},
    {Placed(K::CountTooLarge, "a.net", P::Patterns, 2, 1, [](E& e) { e.count = 40000; }),
     "The training file \"a.net\" could not be loaded: the number of patterns (line 2, column 1) is 40000, "
     "more than the largest count, 32767.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: die Anzahl der Muster (Zeile 2, Spalte 1) "
     "ist 40000, mehr als die größte Anzahl, 32767.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : le nombre de motifs (ligne 2, colonne 1) "
     "vaut 40000, plus que le plus grand nombre permis, 32767."},
    {Placed(K::CountTooLarge, "a.net", P::OutputUnits, 2, 1, [](E& e) { e.count = 1e20; }),
     "The training file \"a.net\" could not be loaded: the number of output units (line 2, column 1) is "
     "1e+20, more than the largest count, 32767.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: die Anzahl der Ausgabeeinheiten (Zeile 2, "
     "Spalte 1) ist 1e+20, mehr als die größte Anzahl, 32767.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : le nombre d'unités de sortie (ligne 2, "
     "colonne 1) vaut 1e+20, plus que le plus grand nombre permis, 32767."},
    {Placed(K::FileTooShort, "a.net", P::Patterns, 1, 7, [](E& e) { e.announced = 12; }),
     "The training file \"a.net\" could not be loaded: the number of patterns (line 1, column 7) announces "
     "12 values, but the file is too short to hold them.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: die Anzahl der Muster (Zeile 1, Spalte 7) "
     "kündigt 12 Werte an, aber die Datei ist zu kurz, um sie zu enthalten.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : le nombre de motifs (ligne 1, colonne 7) "
     "annonce 12 valeurs, mais le fichier est trop court pour les contenir."},
    {Placed(K::HeaderEnds, "a.net", P::InputUnits, 1, 4, [](E& e) { e.read = 2, e.announced = 4; }),
     "The training file \"a.net\" could not be loaded: the number of input units (line 1, column 4) is "
     "missing: the file ends after 2 of the 4 header values.",
     "Die Trainingsdatei \"a.net\" konnte nicht geladen werden: die Anzahl der Eingabeeinheiten (Zeile 1, "
     "Spalte 4) fehlt: Die Datei endet nach 2 von 4 Werten des Dateikopfs.",
     "Le fichier d'apprentissage « a.net » n'a pas pu être chargé : le nombre d'unités d'entrée (ligne 1, "
     "colonne 4) manque : le fichier s'arrête après 2 des 4 valeurs d'en-tête."},
    {Placed(K::NumberTooLarge, "b c.net", P::InputValue, 4, 9,
            [](E& e) { e.unit = 3, e.pattern = 2, e.shown = "1e999"; }),
     "The training file \"b c.net\" could not be loaded: input value 3 of pattern 2 (line 4, column 9) is "
     "too large to be held as a number: \"1e999\".",
     "Die Trainingsdatei \"b c.net\" konnte nicht geladen werden: Eingabewert 3 von Muster 2 (Zeile 4, "
     "Spalte 9) ist zu groß, um als Zahl gehalten zu werden: \"1e999\".",
     "Le fichier d'apprentissage « b c.net » n'a pas pu être chargé : la valeur d'entrée 3 du motif 2 (ligne "
     "4, colonne 9) est trop grand pour être gardé comme nombre : \"1e999\"."},
    {Placed(K::ValuesEnd, "b.net", P::DesiredOutput, 9, 1,
            [](E& e) { e.unit = 1, e.pattern = 7, e.read = 30, e.announced = 36; }),
     "The training file \"b.net\" could not be loaded: desired output 1 of pattern 7 (line 9, column 1) is "
     "missing: the file ends after 30 of the 36 values the header announces.",
     "Die Trainingsdatei \"b.net\" konnte nicht geladen werden: Soll-Ausgabe 1 von Muster 7 (Zeile 9, Spalte "
     "1) fehlt: Die Datei endet nach 30 von 36 Werten, die der Dateikopf ankündigt.",
     "Le fichier d'apprentissage « b.net » n'a pas pu être chargé : la sortie désirée 1 du motif 7 (ligne 9, "
     "colonne 1) manque : le fichier s'arrête après 30 des 36 valeurs annoncées par l'en-tête."},
    {Placed(K::NotANumber, "b.net", P::DesiredOutput, 3000000000, 5,
            [](E& e) { e.unit = 12, e.pattern = 3, e.shown = "%1 \\x1B"; }),
     "The training file \"b.net\" could not be loaded: desired output 12 of pattern 3 (line 3000000000, "
     "column 5) is not a number: \"%1 \\x1B\".",
     "Die Trainingsdatei \"b.net\" konnte nicht geladen werden: Soll-Ausgabe 12 von Muster 3 (Zeile "
     "3000000000, Spalte 5) ist keine Zahl: \"%1 \\x1B\".",
     "Le fichier d'apprentissage « b.net » n'a pas pu être chargé : la sortie désirée 12 du motif 3 (ligne "
     "3000000000, colonne 5) n'est pas un nombre : \"%1 \\x1B\"."},
};

// The program's translations installed for one test, with an application to hold them.
class Language {
public:
    // Translators install into the running application, so one is made only if none exists yet. Qt
    // requires argc and argv to outlive it, which is why they are members declared before
    // application_.
    explicit Language(const char* code) {
        if (!QCoreApplication::instance()) application_ = std::make_unique<QCoreApplication>(argc_, argv_);
        // The path is built from MNEMRA_QM_DIR and the code. The && means a file that fails to
        // load is never installed, and loaded_ is true only when both steps succeed.
        loaded_ = translator_.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_") + QLatin1String(code) +
                                   QStringLiteral(".qm")) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    // Removing the translator in the destructor keeps languages from stacking when German and then
    // French are installed in turn.
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

private:
    int argc_ = 1;
    // argv_ points at this writable buffer and ends with nullptr, as argv must; 24 bytes hold the
    // name and its terminator.
    char name_[24] = "load_error_text_test";
    char* argv_[2] = {name_, nullptr};
    // Set only when this object had to make the application; otherwise it stays empty.
    std::unique_ptr<QCoreApplication> application_;
    // Declared after application_, so it is destroyed before the application it was installed in.
    QTranslator translator_;
    bool loaded_ = false;
};

// With no translator installed, the shell's text must equal the engine's Message() for every row.
TEST(LoadErrorText, EnglishIsTheEnginesOwnSentence) {
    for (const Worded& w : Sentences) {
        EXPECT_EQ(w.error.Message(), w.english);
        EXPECT_EQ(shell::LoadErrorText(w.error).toStdString(), w.english);
    }
}

// Each Language lives for one pass, so German's translator is gone before French's is installed.
TEST(LoadErrorText, GermanAndFrenchAreTheSentencesTheyWere) {
    for (const char* code : {"de", "fr"}) {
        const Language language(code);
        ASSERT_TRUE(language.loaded()) << code;
        for (const Worded& w : Sentences)
            EXPECT_EQ(shell::LoadErrorText(w.error).toStdString(),
                      std::string(code) == "de" ? w.german : w.french);
    }
}

// The 13 rows cover 11 kinds, with NotANumber and CountTooLarge appearing twice, so 11 distinct
// names mean no two kinds share one.
TEST(LoadErrorText, EveryKindHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const Worded& w : Sentences) {
        const std::string name = mnemra::LoadErrorKindName(w.error.kind);
        EXPECT_FALSE(name.empty());
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 11u) << "a kind shares its name with another, or the table misses one";
}

// Holds either experiment's refusal with its three expected sentences.
template <typename Refused> struct Refusal {
    Refused refused;
    const char* english;
    const char* german;
    const char* french;
};
using SK = experiments::SweepRefused::Kind;
using CK = experiments::CapacityRefused::Kind;

// Every refusal of the two experiments, with the sentences each language gave when they were read
// back from English.
const Refusal<experiments::SweepRefused> SweepRefusals[] = {
    {{SK::LevelsNotFinite},
     "The levels must be finite numbers.",
     "Die Stufen müssen endliche Zahlen sein.",
     "Les niveaux doivent être des nombres finis."},
    {{SK::StepNotPositive},
     "The step between levels must be greater than 0.",
     "Der Schritt zwischen den Stufen muss größer als 0 sein.",
     "Le pas entre les niveaux doit être supérieur à 0."},
    {{SK::FirstNegative},
     "The first level cannot be negative.",
     "Die erste Stufe kann nicht negativ sein.",
     "Le premier niveau ne peut pas être négatif."},
    {{SK::LastBelowFirst},
     "The last level cannot be below the first.",
     "Die letzte Stufe kann nicht unter der ersten liegen.",
     "Le dernier niveau ne peut pas être inférieur au premier."},
    {{SK::FractionAboveOne, experiments::Damage::Flip},
     "The levels of flip are fractions: the last cannot be above 1.",
     "Die Stufen von flip sind Anteile: Die letzte kann nicht über 1 liegen.",
     "Les niveaux de flip sont des fractions : le dernier ne peut pas dépasser 1."},
    {{SK::NoiseAboveLimit, experiments::Damage::WeightNoise, 1000000},
     "The levels of weight-noise are multiples of the root mean square: the last cannot be above 1000000.",
     "Die Stufen von weight-noise sind Vielfache des quadratischen Mittels: Die letzte kann nicht über "
     "1000000 liegen.",
     "Les niveaux de weight-noise sont des multiples de la moyenne quadratique : le dernier ne peut pas "
     "dépasser 1000000."},
    {{SK::TooManyLevels, experiments::Damage::Flip, 10001},
     "A sweep takes at most 10001 levels.",
     "Eine Schädigungsreihe hat höchstens 10001 Stufen.",
     "Un balayage compte au plus 10001 niveaux."},
    {{SK::TrialsOutOfRange, experiments::Damage::Flip, 100000},
     "The trials a level must be from 1 to 100000.",
     "Wiederholungen je Stufe: erlaubt sind 1 bis 100000.",
     "Les tirages par niveau doivent aller de 1 à 100000."},
};
// The braced fields after the kind are values the sentence quotes; for example, PoolTooSmall's 7
// and 9 appear as "holds 7 patterns, fewer than the 9 asked for".
const Refusal<experiments::CapacityRefused> CapacityRefusals[] = {
    {{CK::MaxPatternsOutOfRange, 32767},
     "The largest number of patterns must be a whole number from 1 to 32767.",
     "Die größte Musteranzahl muss eine ganze Zahl sein, von 1 bis 32767.",
     "Le plus grand nombre de motifs doit être un nombre entier de 1 à 32767."},
    {{CK::PoolTooSmall, 0, 7, 9},
     "The pool holds 7 patterns, fewer than the 9 asked for.",
     "Der Vorrat enthält 7 Muster, weniger als die 9 verlangten.",
     "Le réservoir contient 7 motifs, moins que les 9 demandés."},
    {{CK::TrialsOutOfRange, 100000},
     "The number of trials must be a whole number from 1 to 100000.",
     "Die Anzahl der Wiederholungen muss eine ganze Zahl sein, von 1 bis 100000.",
     "Le nombre de tirages doit être un nombre entier de 1 à 100000."},
    {{CK::RateNotANumber},
     "The learning rate must be a number of at least 0.",
     "Die Lernrate muss eine Zahl von mindestens 0 sein.",
     "Le taux d'apprentissage doit être un nombre supérieur ou égal à 0."},
    {{CK::NegativeEpochs},
     "The maximum number of epochs cannot be negative.",
     "Die Höchstzahl der Epochen kann nicht negativ sein.",
     "Le nombre maximal d'époques ne peut pas être négatif."},
    {{CK::NoStop},
     "Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at.",
     "Ohne Höchstzahl der Epochen braucht die Delta-Regel eine minimale SSE, bei der sie anhält.",
     "Sans nombre maximal d'époques, la règle delta demande une SCE minimale où s'arrêter."},
};

// English installs nothing, so the optional stays empty. For German and French it holds the
// Language for one pass and removes its translator when the pass ends.
TEST(ExperimentTexts, EveryLanguageSaysWhatItAlwaysSaid) {
    for (const char* code : {"en", "de", "fr"}) {
        const std::string language = code;
        std::optional<Language> installed;
        if (language != "en") {
            installed.emplace(code);
            ASSERT_TRUE(installed->loaded()) << code;
        }
        // Picks the row's sentence for this pass's language; the auto parameter lets it serve both
        // refusal tables.
        auto expected = [&](const auto& r) {
            return language == "en" ? r.english : language == "de" ? r.german : r.french;
        };
        for (const auto& r : SweepRefusals)
            EXPECT_EQ(shell::SweepRefusalText(r.refused).toStdString(), expected(r));
        for (const auto& r : CapacityRefusals)
            EXPECT_EQ(shell::CapacityRefusalText(r.refused).toStdString(), expected(r));
    }
    // Given an empty second argument, the engine's own wording must also be the English sentences.
    for (const auto& r : SweepRefusals)
        EXPECT_EQ(experiments::WordSweepRefusal(r.refused, {}), r.english);
    for (const auto& r : CapacityRefusals)
        EXPECT_EQ(experiments::WordCapacityRefusal(r.refused, {}), r.english);
}

} // namespace

// A run's failure is worded by its kind, in the student's language, whatever English its
// description carries; the error report ends with those words.
TEST(RunFailureText, EveryKindInEachLanguage) {
    // Each failure kind's number, its name, and its wording in the three languages.
    struct Kind {
        int number;
        const char* name;
        const char* english;
        const char* german;
        const char* french;
    };
    using F = mnemra::RunFailure;
    const Kind kinds[] = {
        {F::InvalidCall, "invalid-call", "Invalid procedure call", "Unzulässiger Prozeduraufruf",
         "Appel de procédure incorrect"},
        {F::Overflow, "overflow", "Overflow", "Überlauf", "Dépassement de capacité"},
        {F::OutOfMemory, "out-of-memory", "Out of memory", "Nicht genügend Speicher", "Mémoire insuffisante"},
        {F::SubscriptOutOfRange, "subscript-out-of-range", "Subscript out of range",
         "Index außerhalb des gültigen Bereichs", "Indice hors limites"},
        {F::TypeMismatch, "type-mismatch", "Type mismatch", "Typen unverträglich", "Incompatibilité de type"},
    };
    std::set<std::string> names;
    for (const Kind& k : kinds) {
        // A description with details of its own is for a developer's log, never the words.
        const F failure(k.number, std::string("Missing rate (") + k.english + ")");
        EXPECT_EQ(mnemra::WordRunFailure(failure, {}), k.english);
        EXPECT_EQ(shell::WordedFailure(failure).toStdString(), k.english);
        names.insert(mnemra::RunFailureKindName(k.number));
        EXPECT_EQ(mnemra::RunFailureKindName(k.number), std::string(k.name));
    }
    // Five distinct names for five kinds: no two kinds share a name.
    EXPECT_EQ(names.size(), std::size(kinds));
    // An unknown number, 42, falls back to the failure's own description.
    EXPECT_EQ(mnemra::WordRunFailure(F(42, "Something else"), {}), "Something else");
    for (const char* code : {"de", "fr"}) {
        const Language language(code);
        ASSERT_TRUE(language.loaded()) << code;
        for (const Kind& k : kinds) {
            const std::string expected = std::string(code) == "de" ? k.german : k.french;
            // Here the description is the plain English, which the translation must still replace
            // with the kind's German or French.
            const F failure(k.number, k.english);
            EXPECT_EQ(shell::WordedFailure(failure).toStdString(), expected);
            // Out of memory is checked for its wording only; the report check below covers the
            // other four kinds.
            if (k.number == F::OutOfMemory) continue;
            // The report is split at \r, and the text after the last one must be the worded
            // failure followed by a space. With no \r, rfind gives npos, npos + 1 wraps to 0, and
            // the whole report is compared.
            const std::string report =
                text::ErrorReportText(failure, shell::QtTranslation("ErrorReport"), "\r");
            EXPECT_EQ(report.substr(report.rfind('\r') + 1), expected + " ") << code;
        }
    }
}
