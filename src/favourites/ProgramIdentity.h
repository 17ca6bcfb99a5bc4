#pragma once
// The names under which the window and velorin-cli keep the user's data
// (settings, favourites): both must use the same ones to share it.
namespace velorin {

// The program's name, also the organisation its window's settings are kept
// under: $XDG_CONFIG_HOME/velorin/velorin.conf beside the data folder
// $XDG_DATA_HOME/velorin.
inline constexpr char kProgramName[] = "velorin";

// The application name "velorin" without an organisation: Qt's
// AppDataLocation is then the user's data folder of the program.
void UseProgramIdentity();

}  // namespace velorin
