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

    // The selected item of a list, -1 when none is.
    static int ListIndex(const QListWidget* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace results
