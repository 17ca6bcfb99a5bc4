#pragma once
// The window program's own options. `velorin --help` and `velorin --version`
// need no display: they are answered before Qt starts, so that they work in a
// terminal without one (over ssh, in a build).
#include <optional>
#include <string>

namespace velorin::app {

// The text to print for --help (-h) or --version (-v); nothing for any other
// arguments, which are left to Qt (-platform, -style …).
std::optional<std::string> AnswerWithoutWindow(int argc, const char* const* argv);

}  // namespace velorin::app
