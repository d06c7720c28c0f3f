// The problem editor: make a problem or change the loaded one, pattern by pattern or with the
// generators, see which rule can learn it, measure how many of its patterns a memory holds, save
// it, and train it.
#pragma once

#include "capacity.h"
#include "form.h"
#include "generators.h"
#include "problem_document.h"

#include <optional>
#include <vector>

class QChartView;
class QCloseEvent;

namespace editor {

class CosineMap;
class PatternGrid;

class ProblemEditor : public shell::Form {
    Q_OBJECT
public:
    ProblemEditor();
    ~ProblemEditor() override;

    problems::ProblemDocument& document() { return document_; }
    const QString& path() const { return path_; }
    PatternGrid* grid() const { return grid_; }
    CosineMap* cosineMap() const { return map_; }
    QChartView* capacityView() const { return chartView_; }
    // The last capacity curve drawn: both rules for each P.
    const std::vector<experiments::CapacityPoint>& capacity() const { return capacity_; }
    // The prototypes of the exemplars last generated, which Save Prototypes writes; none after any
    // other generator.
    const std::optional<problems::Problem>& prototypes() const { return prototypes_; }

    void ApplySizes_Click();
    void PatternList_Click();
    void AddPattern_Click();
    void RemovePattern_Click();
    void DuplicatePattern_Click();
    void MoveUp_Click();
    void MoveDown_Click();
    void Generate_Click();
    void AutoAssociate_Click();
    // Saves the prototypes of the exemplars last generated, as a test file beside the problem.
    void SavePrototypes_Click();
    void Undo_Click();
    void Redo_Click();
    // Saves through the one save; false when nothing was saved (cancelled or failed).
    bool SaveProblem_Click();
    void TrainProblem_Click();
    // How many patterns the memory holds: the problem's patterns (or pools of its sizes from the
    // chosen generator)
    // stored in fresh memories on a thread of its own, with a progress bar and Cancel; the
    // student's trained memory is never touched.
    void RunCapacity_Click();
    void SaveCapacityData_Click();
    void SaveCapacityPicture_Click();
    void PrintCapacity_Click();
    void Command2_Click();
    // The question before unsaved edits are lost: true when they may go.
    bool MayDiscardEdits(const QString& before);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Sizes {
        int inputs, outputs, patterns;
    };
    // The three size boxes as whole numbers within the program's limits; otherwise a message says
    // so and there are none.
    std::optional<Sizes> SizesFromBoxes();
    void TakeOffer();
    // Draws the problem's patterns in the columns they suggest, and shows them in the box.
    void ShowNaturalColumns();
    void Refresh();
    void ShowAnalysis();
    void SelectPattern(int pattern);
    int CurrentPattern() const;
    void ShowCapacity(std::vector<experiments::CapacityPoint> points, int inputs, int outputs, bool random);
    // The curve of a problem of other sizes says nothing of this one: it goes, and the note is back.
    void ClearCapacityOfOtherSizes();
    bool RefusedWithoutCapacity(const QString& title);
    QString SuggestedPath(const QString& name) const;
    // The generator chosen in its frame, with its seed and overlap, sizes left out; a seed that is
    // no whole number is said in a box titled title.
    std::optional<problems::GenerateRequest> ChosenGenerator(const QString& title);

    problems::ProblemDocument document_;
    QString path_;
    PatternGrid* grid_;
    CosineMap* map_;
    QChartView* chartView_ = nullptr;
    std::vector<experiments::CapacityPoint> capacity_;
    std::pair<int, int> capacitySizes_{0, 0}; // the inputs and outputs the curve was measured with
    QString proposedRate_;     // the capacity rate last proposed for the problem, as the box showed it
    QString followedPatterns_; // the number of patterns Largest P last followed, as the box showed it
    bool closing_ = false;
    // The prototypes of the exemplars Generate made last; none after any other generator.
    std::optional<problems::Problem> prototypes_;
};

} // namespace editor
