// The one place that knows every screen of the training program.
#pragma once

namespace app {

// Registers every screen by its design name with the shell's registry.
void RegisterScreens();

} // namespace app
