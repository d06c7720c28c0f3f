#include "experiment_texts.h"

#include "number_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace shell {

namespace {

struct Form {
    const char* pattern; // the library's sentence, its numbers and names captured
    const char* text;    // the same sentence with %1, %2 in their places
};

QString Translated(const char* context, const std::string& refusal, std::initializer_list<Form> forms) {
    const QString english = QString::fromStdString(refusal);
    for (const Form& form : forms) {
        const QRegularExpression pattern(QString::fromLatin1(form.pattern));
        if (const auto m = pattern.match(english); m.hasMatch()) {
            QString text = QCoreApplication::translate(context, form.text);
            for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                text = text.arg(m.captured(i));
            return text;
        }
    }
    // The sentences without numbers are texts of their own.
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

// Marked for lupdate: the sentences the libraries write whole.
[[maybe_unused]] const char* const Fixed[] = {
    QT_TRANSLATE_NOOP("Experiments", "The levels must be finite numbers."),
    QT_TRANSLATE_NOOP("Experiments", "The step between levels must be greater than 0."),
    QT_TRANSLATE_NOOP("Experiments", "The first level cannot be negative."),
    QT_TRANSLATE_NOOP("Experiments", "The last level cannot be below the first."),
    QT_TRANSLATE_NOOP("Experiments", "The learning rate must be a number of at least 0."),
    QT_TRANSLATE_NOOP("Experiments", "The maximum number of epochs cannot be negative."),
    QT_TRANSLATE_NOOP("Experiments",
                      "Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at."),
};

} // namespace

QString SweepRefusalText(const std::string& refusal) {
    return Translated(
        "Experiments", refusal,
        {{"^The levels of (\\S+) are fractions: the last cannot be above 1\\.$",
          QT_TRANSLATE_NOOP("Experiments", "The levels of %1 are fractions: the last cannot be above 1.")},
         {"^The levels of (\\S+) are multiples of the root mean square: the last cannot be above (\\d+)\\.$",
          QT_TRANSLATE_NOOP(
              "Experiments",
              "The levels of %1 are multiples of the root mean square: the last cannot be above %2.")},
         {"^A sweep takes at most (\\d+) levels\\.$",
          QT_TRANSLATE_NOOP("Experiments", "A sweep takes at most %1 levels.")},
         {"^The trials a level must be from 1 to (\\d+)\\.$",
          QT_TRANSLATE_NOOP("Experiments", "The trials a level must be from 1 to %1.")}});
}

QString CapacityRefusalText(const std::string& refusal) {
    return Translated(
        "Experiments", refusal,
        {{"^The largest number of patterns must be a whole number from 1 to (\\d+)\\.$",
          QT_TRANSLATE_NOOP("Experiments",
                            "The largest number of patterns must be a whole number from 1 to %1.")},
         {"^The pool holds (\\d+) patterns, fewer than the (\\d+) asked for\\.$",
          QT_TRANSLATE_NOOP("Experiments", "The pool holds %1 patterns, fewer than the %2 asked for.")},
         {"^The number of trials must be a whole number from 1 to (\\d+)\\.$",
          QT_TRANSLATE_NOOP("Experiments", "The number of trials must be a whole number from 1 to %1.")}});
}

QString ReadableNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return GeneralNumber(value, locale);
    return GeneralNumber(QString::number(value, 'g', 3).toDouble(), locale);
}

QString DivergenceText(bool delta, double rate, int patterns, int inputs, int outputs, double bound,
                       double safeRate, const QLocale& locale) {
    const QString rateText = GeneralNumber(rate, locale);
    const QString size =
        QCoreApplication::translate("Experiments", "P = %1 (%2 inputs, %3 outputs)")
            .arg(PlainInteger(patterns, locale), PlainInteger(inputs, locale), PlainInteger(outputs, locale));
    if (!delta)
        return QCoreApplication::translate(
                   "Experiments",
                   "The Hebb rule at rate %1 overflowed at %2: its weights or responses left the range of "
                   "numbers. Try a smaller rate.")
            .arg(rateText, size);
    return QCoreApplication::translate(
               "Experiments",
               "The Delta rule at rate %1 diverged at %2: its error grew instead of shrinking. These "
               "patterns "
               "give the rate bound B = 2 / max ||x||^2 = %3; a rate of B / 4 or below, such as %4, is safe.")
        .arg(rateText, size, ReadableNumber(bound, locale), GeneralNumber(safeRate, locale));
}

} // namespace shell
