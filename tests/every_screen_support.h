// The whole program brought to the state where every screen is open on a trained problem, as
// the tests that walk every screen need it.
#pragma once

#include <QString>

namespace every_screen {

// Lets queued events and deferred deletions happen.
void Settle();

// Loads the training file name of the start screen's current folder as a student does: a click
// on it, then a double-click.
void LoadFile(const QString& name);

// Loads name, trains it from the training screen and opens every registered screen not yet open.
// With measureCapacity, the problem editor also measures its capacity curve, so that its chart
// is among the controls a test walks.
void OpenEveryScreen(const QString& name, bool measureCapacity);

} // namespace every_screen
