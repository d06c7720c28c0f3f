// What the libraries without Qt say (a training file that did not load, an experiment's refusal),
// in the student's language: English is the library's own sentence byte for byte; German is built
// from the same parts.
#include "experiment_texts.h"
#include "load_error_text.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Every kind of sentence the loader makes.
const mnemra::LoadError Errors[] = {
    {"a.net", "the file", 0, 0, "No such file or directory"},
    {"a.net", "the file", 0, 0, "It is not a regular file"},
    {"a.net", "", 0, 0, "it is too large for the memory"},
    {"a.net", "the number of output units", 1, 1, "is not a number: \"x\""},
    {"a.net", "the second header value", 1, 3, "is too large for a whole number"},
    {"a.net", "the number of input units", 1, 5, "is negative, so it cannot be a count"},
    {"a.net", "the number of patterns", 2, 1, "is 40000, more than the largest count, 32767"},
    {"a.net", "the number of patterns", 1, 7, "announces 12 values, but the file is too short to hold them"},
    {"a.net", "the number of input units", 1, 4, "is missing: the file ends after 2 of the 4 header values"},
    {"b c.net", "input value 3 of pattern 2", 4, 9, "is too large to be held as a number: \"1e999\""},
    {"b.net", "desired output 1 of pattern 7", 9, 1,
     "is missing: the file ends after 30 of the 36 values the header announces"},
};

TEST(LoadErrorText, EnglishIsTheLoadersOwnSentence) {
    for (const mnemra::LoadError& e : Errors)
        EXPECT_EQ(shell::LoadErrorText(e).toStdString(), e.Message());
}

TEST(LoadErrorText, GermanIsBuiltFromTheSameParts) {
    int argc = 1;
    char name[] = "load_error_text_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_de.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    for (const mnemra::LoadError& e : Errors) {
        const QString text = shell::LoadErrorText(e);
        const std::string english = e.Message();
        EXPECT_NE(text.toStdString(), english);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Trainingsdatei \"") +
                                    QString::fromStdString(e.fileName) + "\""))
            << text.toStdString();
        // Neither the frame nor a part the tables translate is left in English.
        for (const char* part : {"could not be", "of pattern", "is not a number", "is missing",
                                 "the number of", "more than the largest", "too short", "too large", "(line"})
            EXPECT_FALSE(text.contains(QLatin1String(part))) << text.toStdString();
        // The numbers and the quoted value stay as the loader wrote them.
        if (e.line > 0) {
            EXPECT_TRUE(text.contains(QString::number(e.line))) << text.toStdString();
        }
    }
    EXPECT_TRUE(shell::LoadErrorText(Errors[3]).contains(QLatin1String("\"x\"")));
    QCoreApplication::removeTranslator(&german);
}

const char* const SweepRefusals[] = {
    "The levels must be finite numbers.",
    "The levels of flip are fractions: the last cannot be above 1.",
    "A sweep takes at most 10000 levels.",
    "The trials a level must be from 1 to 100000.",
};
const char* const CapacityRefusals[] = {
    "The largest number of patterns must be a whole number from 1 to 32767.",
    "The pool holds 7 patterns, fewer than the 9 asked for.",
    "The number of trials must be a whole number from 1 to 1000.",
    "The maximum number of epochs cannot be negative.",
};

TEST(ExperimentTexts, EnglishIsTheLibrarysOwnSentenceAndGermanIsNot) {
    for (const char* refusal : SweepRefusals)
        EXPECT_EQ(shell::SweepRefusalText(refusal).toStdString(), refusal);
    for (const char* refusal : CapacityRefusals)
        EXPECT_EQ(shell::CapacityRefusalText(refusal).toStdString(), refusal);

    int argc = 1;
    char name[] = "load_error_text_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(MNEMRA_QM_DIR "/mnemra-razu_de.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    for (const char* refusal : SweepRefusals) {
        const QString text = shell::SweepRefusalText(refusal);
        EXPECT_NE(text.toStdString(), refusal);
        // The numbers stay.
        for (const QString& word : QString::fromLatin1(refusal).split(QLatin1Char(' ')))
            if (word.front().isDigit() && word != QLatin1String("1")) {
                EXPECT_TRUE(text.contains(word.chopped(word.endsWith(QLatin1Char('.')) ? 1 : 0)))
                    << text.toStdString();
            }
    }
    for (const char* refusal : CapacityRefusals)
        EXPECT_NE(shell::CapacityRefusalText(refusal).toStdString(), refusal);
    QCoreApplication::removeTranslator(&german);
}

} // namespace
