// Where a print job goes, as two replaceable functions; both empty in the program, which prints
// on the system's default printer. Only the test support (shell/testing) sets them.
#pragma once

#include <QPrinterInfo>

#include <functional>

class QPrinter;

namespace shell::print_hooks {

// Sets up the printer of every job instead of the default printer, when not empty.
std::function<void(QPrinter&)>& Target();
// Finds the default printer instead of QPrinterInfo::defaultPrinter, when not empty.
std::function<QPrinterInfo()>& DefaultPrinterLookup();

} // namespace shell::print_hooks
