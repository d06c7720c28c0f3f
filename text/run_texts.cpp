/*
 * Builds the run texts both front ends show from English source texts passed through translate,
 * the region's number marks and the run's values. Row writes one line of values, Rows adds the
 * dash rule and the three labelled rows beneath a pattern line, and Closing ends a block with a
 * rule of equals signs. ProbeBlock and TestProbeBlock differ only in their pattern line and the
 * extra SSE line, so their shared lines match byte for byte. ErrorReportText breaks lines with the
 * caller's lineBreak, while the probe blocks always use CR LF.
 */
#include "run_texts.h"

// Marks a text for Qt's lupdate, which collects the program's texts from this file too; the
// engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace text {

namespace {

// Written untranslated right after the translated "report this error to " phrase, with no
// separator of its own.
const char* const ContactAddress = "mnemra-razu@example.org";
const char* const CrLf = "\r\n";

// Each value carries its own trailing tab, so a row of three values ends in a tab and an empty
// span gives an empty string.
std::string Row(std::span<const double> values, const NumberMarks& marks) {
    std::string text;
    for (const double value : values)
        text += SignedTwoDecimal(value, marks) + '\t';
    return text;
}

// The lines after the pattern line, up to the test pattern's own.
std::string Rows(const ProbeRows& rows, const NumberMarks& marks, const mnemra::TranslateText& translate) {
    using mnemra::Translated;
    // Each label ends in its own tab, so the values begin in the same column on all three lines.
    return std::string(15, '-') + CrLf +
           Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "Response (A):\t")) +
           Row(rows.response, marks) + CrLf +
           Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "Desired  (D):\t")) +
           Row(rows.desired, marks) + CrLf +
           Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "Error  (D-A):\t")) +
           Row(rows.error, marks) + CrLf;
}

// Ends each probe block with CR LF, whatever line break the error report uses.
std::string Closing() {
    return std::string(45, '=') + CrLf;
}

} // namespace

// Out of memory returns early with two lines, each ending in lineBreak. Any other failure gives
// four phrase lines and then the worded failure, a blank and the help file, with no line break
// after them.
std::string ErrorReportText(const mnemra::RunFailure& failure, const mnemra::TranslateText& translate,
                            std::string_view lineBreak) {
    using mnemra::Translated;
    // Converted once, so it can be joined to the std::string pieces with +.
    const std::string br(lineBreak);
    if (failure.number == mnemra::RunFailure::OutOfMemory)
        return Translated(translate, QT_TRANSLATE_NOOP("ErrorReport", "Out of memory error: ")) + br +
               Translated(
                   translate,
                   QT_TRANSLATE_NOOP("ErrorReport", "Please try closing some applications and retrying.")) +
               br;
    return Translated(translate, QT_TRANSLATE_NOOP("ErrorReport",
                                                   "This version of the code has encountered an error.")) +
           br +
           Translated(
               translate,
               QT_TRANSLATE_NOOP("ErrorReport", "It would be helpful if you could report this error to ")) +
           ContactAddress + br +
           Translated(translate, QT_TRANSLATE_NOOP("ErrorReport",
                                                   "Please include the following error message as well as")) +
           br +
           Translated(translate, QT_TRANSLATE_NOOP(
                                     "ErrorReport",
                                     "where the error occured and what version of windows you are using:")) +
           br + mnemra::WordRunFailure(failure, translate) + ' ' + failure.helpFile;
}

std::string ProbeBlock(std::string_view patternText, const ProbeRows& rows, const NumberMarks& marks,
                       const mnemra::TranslateText& translate) {
    return mnemra::Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "Pattern: ")) +
           std::string(patternText) + '\t' + Row(rows.input, marks) + CrLf + Rows(rows, marks, translate) +
           Closing();
}

std::string TestProbeBlock(std::string_view patternText, const ProbeRows& rows, const TestProbeLine& test,
                           const NumberMarks& marks, const mnemra::TranslateText& translate) {
    using mnemra::Translated;
    using mnemra::WithArguments;
    // With no recalled pattern, a separate whole sentence is used instead of a number in %1, so
    // translators always see a complete phrase.
    const std::string recalled =
        test.recalledAs
            ? WithArguments(
                  Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork",
                                                          "recalled as pattern %1 of the training file")),
                  {std::to_string(*test.recalledAs)})
            : Translated(translate,
                         QT_TRANSLATE_NOOP("ProbeNetwork", "recalled as no pattern of the training file"));
    // The SSE line sits between the rows and the closing rule; SSE is written with GeneralNumber
    // and the cosine with exactly four decimals.
    return WithArguments(Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "Test pattern: %1 of %2")),
                         {patternText, test.fileName}) +
           '\t' + Row(rows.input, marks) + CrLf + Rows(rows, marks, translate) +
           WithArguments(Translated(translate, QT_TRANSLATE_NOOP("ProbeNetwork", "SSE: %1  cosine: %2  %3")),
                         {GeneralNumber(test.sse, marks), FixedNumber(test.cosine, 4, marks), recalled}) +
           CrLf + Closing();
}

} // namespace text
