// The weight view: the trained memory's connection matrix as a Hinton diagram, with a pattern
// chooser that draws the chosen pattern's inputs, response and desired output beside it, a
// status line that names the connection under the mouse or the keyboard cursor, and a printout.
// While a run goes on with the screen open, the drawing follows the training.
#pragma once

#include "form.h"
#include "least_squares.h"
#include "network_state.h"
#include "problem.h"
#include "weight_view.h"

#include <optional>

class QLineEdit;

namespace results {

class RunFollower;

class ExamineWeights : public shell::Form {
    Q_OBJECT
public:
    ExamineWeights();

    widgets::WeightView* view() const { return view_; }
    // How the view follows a run.
    RunFollower* follower() const { return follower_; }
    QString StatusText() const;

    void PatternOK_Click();
    void PrintWeights_Click();
    void Command2_Click();
    // The weights, the change the last learning step made to them, or the least-squares memory
    // of the same patterns (W = D X+), as the choice says.
    void ShowChange_Click();

protected:
    void Form_Activate() override;
    // Beyond the design size the drawing takes the room: it grows with the window, the
    // controls below it keep to the bottom and those above it to the middle.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The least-squares memory of the loaded patterns, or none while there is no trained network
    // (or it cannot be worked out).
    const theory::LeastSquaresMemory* LeastSquares();
    widgets::WeightPicture LeastSquaresPicture();
    void ShowDistance();

    QLineEdit* patternBox_;
    std::optional<theory::LeastSquaresMemory> best_;
    problems::Problem bestOf_;
    mnemra::ConnectionTable bestWeights_;
    widgets::WeightView* view_;
    RunFollower* follower_ = nullptr;
};

} // namespace results
