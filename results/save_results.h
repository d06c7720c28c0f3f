// SaveResults: the screen on which the student names the results report file, picks the
// sections that go into it and writes it. The chosen path lives in the network state
// (ReportFileName), so it outlasts the screen; the section choices do not.
#pragma once

#include "form.h"
#include "report_writer.h"

namespace results {

class SaveResults : public shell::Form {
    Q_OBJECT
public:
    SaveResults();

    // The values of Check1(0)..Check1(6).
    ReportSections sections() const;

    void Drive1_Change(const QString& root);
    void Dir1_Change(const QString& path);
    void File1_Click(const QString& name);
    void FileButton_Click();
    void DirButton_Click();
    void SaveFile_Click();
    void Command2_Click();

private:
    void WriteResultsReport();
    void ListFailed(const QString& path, const QString& reason);
    static void SaveFailed(const QString& path, const QString& reason);
};

} // namespace results
