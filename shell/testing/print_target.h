// For tests: where print jobs go. Tests send them to a PDF file through the same code path the
// default printer takes, or stand for a machine without a printer.
#pragma once

#include <QPrinterInfo>

#include <functional>

class QPrinter;

namespace shell::testing {

// Every job from now on prints to the printer as configure sets it up (an output file, say); an
// empty function restores the system's default printer.
void SetPrintTarget(std::function<void(QPrinter&)> configure);
// How the default printer is found while no target is set; an empty function restores the
// system's own lookup. A lookup that returns a null QPrinterInfo stands for no printer at all.
void SetDefaultPrinterLookup(std::function<QPrinterInfo()> lookup);

} // namespace shell::testing
