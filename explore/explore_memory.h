// The exploring screen: what makes the memory a distributed one. A stored pattern presented as
// a damaged cue (flipped, zeroed or noisy values, and values the student clicks), to the trained
// memory or to a damaged copy of its connections, with the cosine of the response to the desired
// output, the pattern's SSE and the stored pattern it is recalled as; and the degradation curve
// of one kind of damage, drawn, saved and printed. Everything here works on copies: the trained
// memory, the report, the chart, the probe and a continued run never see this damage.
#pragma once

#include "exploration.h"
#include "form.h"
#include "network_state.h"
#include "staged_training.h"
#include "sweep.h"
#include "sweep_chart.h"

#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

class QChartView;
class QLineEdit;

namespace shell {
class PointReadout;
}

namespace widgets {
class WeightView;
}

namespace explore {

class ExploreMemory : public shell::Form {
    Q_OBJECT
public:
    // Explores network, which must outlive the screen: the program passes its record.
    explicit ExploreMemory(mnemra::PublicStuff& network);
    ~ExploreMemory() override;

    // What the screen explores now: nothing while there is no trained network.
    Exploration* exploration() const { return exploration_.get(); }
    widgets::WeightView* view() const { return view_; }
    QChartView* chartView() const { return chartView_; }
    // The curve's point the chart reads out to assistive technology.
    shell::PointReadout* readout() const { return readout_; }
    // The last curve drawn, and its damage.
    const std::vector<experiments::SweepPoint>& curve() const { return curve_; }
    experiments::Damage curveDamage() const { return curveDamage_; }
    // The lines under the drawing: the cosine, the SSE and the pattern recalled.
    QString RecallText() const;
    // The printouts' line that says how their picture was made: the cue's pattern, damage and
    // seed with the damage done to the weights; the curve's file, damage, levels, trials and seed.
    QString CueHeading() const;
    const QString& curveHeading() const { return curveHeading_; }

    void PatternOK_Click();
    void NewDraw_Click();
    void DamageWeights_Click();
    void RestoreWeights_Click();
    void DrawCurve_Click();
    void SaveCurveData_Click();
    void SaveCurvePicture_Click();
    void PrintCurve_Click();
    void PrintCue_Click();
    void Command2_Click();
    // Cues from a test file of the memory's sizes, recalled with the trained weights; and from
    // the training file again.
    void TestFile_Click();
    void TrainingFile_Click();
    // The cues and the curve presented to the trained weights, or to the least-squares memory of
    // the same patterns.
    void WeightsKind_Click();
    bool onLeastSquares() const { return weights_.LeastSquares(); }

protected:
    void Form_Activate() override;

private:
    // A new copy of the trained memory when it is not the one explored (a run went on, a new
    // problem was trained): the damage done to the old copy goes with it.
    void FollowMemory();
    void ShowRecall();
    // Where the cues come from, and the SSE of the final weights over those patterns.
    void ShowSource();
    // How far the trained weights lie from the least-squares ones, while those are explored.
    void ShowDistance();
    void CueClicked(int first, int last);
    std::optional<double> Amount(const QString& box, experiments::Damage damage, const QString& title);
    // The seed box's whole number, or none; Seed also says so in a message box titled title.
    std::optional<std::uint64_t> SeedInBox() const;
    std::optional<std::uint64_t> Seed(const QString& title);
    experiments::Damage CueDamage() const;
    experiments::Damage CurveDamage() const;
    void ShowCurve(experiments::Damage damage, std::vector<experiments::SweepPoint> points);
    // No curve drawn, the note in its place again.
    void ForgetCurve();
    // When there is no trained network for the loaded problem, or no curve yet: says so in a
    // message box titled title and returns true.
    bool RefusedWithoutCurve(const QString& title);
    QString StartDirectory() const;
    // The curve's level nearest a point of the chart's viewport (-1 off the plot), and what it
    // says to assistive technology.
    int CurvePointAt(QPoint viewportPoint) const;
    QString CurvePointText(int index) const;

    // Read only: everything the screen damages or presents is a copy.
    mnemra::PublicStuff& network_;
    QLineEdit* patternBox_;
    widgets::WeightView* view_;
    QChartView* chartView_;
    shell::PointReadout* readout_;
    ExploredWeights weights_;
    std::unique_ptr<Exploration> exploration_;
    std::optional<Exploration::Recall> recall_;
    QString recallProblem_;
    std::vector<experiments::SweepPoint> curve_;
    experiments::Damage curveDamage_ = experiments::Damage::Flip;
    charts::SweepChart chart_;
    QString curveHeading_;
    QString lastDirectory_;
    // The test file the cues come from; none while they come from the training file.
    std::optional<training::TrainingSet> testSet_;
};

} // namespace explore
