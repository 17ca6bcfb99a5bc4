#pragma once
// What the windows share while the program runs. One object, made at
// start-up and handed to every window that reads or writes it.
#include <optional>
#include <string>
#include <vector>

#include "numerology/BirthDate.h"
#include "platform/System.h"

namespace velorin::ui {

struct SharedState {
    // Where every generation run looks for the character libraries zm.fne
    // and zw.fne, in order: the program's own directory, the user's data
    // folder, the installed data folder.
    std::vector<std::string> libraryFolders = DataFolders();
};

}  // namespace velorin::ui
