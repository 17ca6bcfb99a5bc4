// ToTraditional through OpenCC, with a configuration that uses only its
// character dictionary: one character in, one character out, ASCII untouched.
// The configuration is looked for where the character libraries are; OpenCC
// finds the dictionary in its own data folder.
#include <opencc/SimpleConverter.hpp>

#include <memory>

#include "lookups/CharacterLookups.h"
#include "platform/System.h"

namespace velorin {

namespace {

// Null when the configuration or the dictionary cannot be loaded.
std::unique_ptr<opencc::SimpleConverter> LoadConverter() {
    try {
        const std::optional<std::string> configuration = FindDataFile(DataFolders(), "s2t-characters.json");
        if (!configuration) return nullptr;
        return std::make_unique<opencc::SimpleConverter>(*configuration);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::string ToTraditional(std::string_view text) {
    static const std::unique_ptr<opencc::SimpleConverter> converter = LoadConverter();
    if (converter == nullptr) return std::string(text);
    try {
        return converter->Convert(text.data(), text.size());
    } catch (...) {
        // Text that is not valid UTF-8 has no traditional form.
        return std::string(text);
    }
}

}  // namespace velorin
