#pragma once
// What the windows share while the program runs. One object, made at
// start-up and handed to every window that reads or writes it.
#include <optional>
#include <string>

#include "numerology/BirthDate.h"
#include "platform/System.h"

namespace velorin::ui {

struct SharedState {
    // Set once the birth-chart window has been asked for; from then on every
    // generation run records its birth date for that window.
    bool chartRequested = false;
    std::optional<BirthDate> chartBirthDate;
    // Where every generation run reads the character libraries zm.fne and
    // zw.fne: the program's own directory.
    std::string libraryDirectory = RunDirectory();
};

}  // namespace velorin::ui
