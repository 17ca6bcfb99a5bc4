#pragma once
// The names under which the window and velorin-cli keep the user's data
// (settings, favourites): both must use the same ones to share it.
namespace velorin {

// Sets the organisation and application names of the running QCoreApplication.
void UseProgramIdentity();

}  // namespace velorin
