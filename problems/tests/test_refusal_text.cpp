// The generators' refusals in the student's language: the engine's English, and German and French
// made of the same translated parts as before the refusals became values (a count's name, a side's
// units, one or several).
#include "problem_save.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace problems {
namespace {

// Worded pairs a request the generators refuse with the exact sentence expected in each language.
// The sentences are compared byte for byte as UTF-8.
struct Worded {
    GenerateRequest request;
    const char* english;
    const char* german;
    const char* french;
};

const Worded Refusals[] = {
    {{Generator::OneHot, 4, 8, 5},
     "One-hot patterns need a unit each: 5 patterns cannot be one-hot over 4 input units.",
     "One-Hot-Muster brauchen je eine Einheit: 5 Muster können nicht One-Hot sein über 4 Eingabeeinheiten.",
     "Les motifs one-hot demandent une unité chacun\u00a0: 5 motifs ne peuvent pas être one-hot sur 4 unités "
     "d'entrée."},
    {{Generator::OneHot, 1, 8, 2},
     "One-hot patterns need a unit each: 2 patterns cannot be one-hot over 1 input unit.",
     "One-Hot-Muster brauchen je eine Einheit: 2 Muster können nicht One-Hot sein über 1 Eingabeeinheit.",
     "Les motifs one-hot demandent une unité chacun\u00a0: 2 motifs ne peuvent pas être one-hot sur 1 unité "
     "d'entrée."},
    {{Generator::Random, 0, 4, 5},
     "The number of input units must be a whole number from 1 to 32767.",
     "Die Anzahl der Eingabeeinheiten muss eine ganze Zahl von 1 bis 32767 sein.",
     "Le nombre d'unités d'entrée doit être un nombre entier de 1 à 32767."},
};

// Qt translation needs a QCoreApplication. argc and name must outlive it, which they do here,
// being locals of the same scope.
TEST(GenerateRefusalText, EveryLanguageSaysWhatItAlwaysSaid) {
    int argc = 1;
    char name[] = "problems_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    // No translator is installed yet, so each refusal must come out in the engine's English
    // wording.
    for (const Worded& w : Refusals) {
        const auto refused = GenerateRefusal(w.request);
        ASSERT_TRUE(refused.has_value()) << w.english;
        EXPECT_EQ(GenerateRefusalText(*refused).toStdString(), w.english);
    }
    // Each language's .qm file is loaded from MNEMRA_QM_DIR and installed. It is removed again
    // before the next one, so German and French never stand together, and the translator is not
    // destroyed while installed.
    for (const char* code : {"de", "fr"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_") + QLatin1String(code) +
                                    QStringLiteral(".qm")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // The refusal is dereferenced without a check because the English loop has already
        // asserted that every request is refused.
        for (const Worded& w : Refusals)
            EXPECT_EQ(GenerateRefusalText(*GenerateRefusal(w.request)).toStdString(),
                      std::string(code) == "de" ? w.german : w.french);
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
} // namespace problems
