/*
 * Puts test-supplied functions into the print hooks' shared slots, which later print jobs and
 * default-printer lookups read.
 */
#include "print_target.h"

#include "print_hooks.h"

namespace shell::testing {

void SetPrintTarget(std::function<void(QPrinter&)> configure) {
    print_hooks::Target() = std::move(configure);
}

void SetDefaultPrinterLookup(std::function<QPrinterInfo()> lookup) {
    print_hooks::DefaultPrinterLookup() = std::move(lookup);
}

} // namespace shell::testing
