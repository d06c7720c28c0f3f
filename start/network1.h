// The start screen: browse to a training file, double-click it to load it, read its summary
// and go on to the training setup screen.
#pragma once

#include "examples_folder.h"
#include "form.h"

namespace start {

class Network1 : public shell::Form {
    Q_OBJECT
public:
    // The lists begin in the current folder, or in examplesFolder when the current folder holds
    // no training file.
    explicit Network1(const QString& examplesFolder = shell::InstalledExamplesFolder());

    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    void NextPage_Click();
    void Command2_Click();
    void MakeProblem_Click();
    void EditProblem_Click();
    // Opens the lesson book's first page in the desktop's viewer.
    void OpenLessons_Click();
    // Loads the training file at path as a double-click on it does.
    void LoadFile(const QString& path);

protected:
    // Back in front (from the editor, after a save anywhere): the file list shows the folder as
    // it is now.
    void Form_Activate() override;

private:
    // Lists the folder's training files again when they changed, keeping the one selected.
    void RefreshFileList();
    void ShowSummary();
    // Selects in File1 the file whose problem is loaded, or nothing when it is not listed.
    void SelectLoadedFile();
    void ShowUnreadable(const QString& path, const QString& reason);

    QString loadedPath_; // the file this screen last loaded, empty before its first load
};

} // namespace start
