// The post-training menu: how to go on training, and how to examine the trained memory.
#pragma once

#include "form.h"

class QListWidget;

namespace results {

class TestDAM : public shell::Form {
    Q_OBJECT
public:
    TestDAM();

    void ContinueList_DblClick();
    void TestList_DblClick();
    void Command2_Click();
    // Loads another training file of the same sizes in place of the loaded one, keeping the
    // weights, draws the SSE of the final weights on the earlier file on the chart while the
    // memory trains on, and goes on to the training screen as continuing training does.
    void TrainOnAnotherFile_Click();

    // The selected item of a list, -1 when none is.
    static int ListIndex(const QListWidget* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace results
