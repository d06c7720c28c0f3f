// The pattern probe: the student presents one training pattern at a time to the trained
// memory and reads its inputs, the memory's response, the desired output and the error,
// newest presentation on top, in a text window that can be cleared and printed.
#pragma once

#include "form.h"
#include "staged_training.h"
#include "test_set.h"

#include <QString>

#include <optional>
#include <span>

class QLineEdit;
class QPlainTextEdit;

namespace results {

class ProbeNetwork : public shell::Form {
    Q_OBJECT
public:
    ProbeNetwork();

    // The six CR LF lines of one presentation of pattern p, as the probe writes them. The
    // pattern line shows patternText exactly as the student typed it. Reads the state's
    // patterns and the output units as the last ComputeResponse left them.
    static QString TextBlock(const QString& patternText, int p);

    // The block of a test pattern: the designed lines with the test file's name on the pattern
    // line, and one more line with the pattern's SSE, its cosine and the training pattern it is
    // recalled as.
    static QString TestTextBlock(const QString& patternText, const QString& fileName,
                                 const experiments::TestRecall& recall, std::span<const double> input);

    // The text of ResultsText with CR LF line ends, whatever the widget keeps internally.
    QString ResultsTextValue() const;

    void PatternOK_Click();
    void ClearText_Click();
    void PrintResults_Click();
    void Command2_Click();
    // Asks for a training file of the memory's sizes whose patterns the probe then presents.
    void TestFile_Click();
    void TrainingFile_Click();

private:
    // How many patterns the box may name: the test file's, or the training file's.
    int SourcePatterns() const;
    void ShowSource();
    void PresentTestPattern(int p);

    // The pattern number that PatternBox names, or nothing (after saying why) when it names
    // no pattern of the loaded file.
    std::optional<int> ChosenPattern();

    QLineEdit* patternBox_;
    QPlainTextEdit* resultsText_;
    // The pattern last presented (1 before any): the box shows it again after a number that
    // names none.
    int shown_ = 1;
    // The test file being probed; none while the training file's patterns are.
    std::optional<training::TrainingSet> test_;
};

} // namespace results
