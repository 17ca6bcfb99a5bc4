// A library file's content, read into entries.
#include "FuzzInput.h"
#include "generation/CharacterLibrary.h"
#include "text/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const CharacterLibrary library = CharacterLibrary::FromContent(input.Bytes());
    for (std::size_t i = 0; i < library.size(); ++i) {
        const std::string_view entry = library[i];
        // Every kept entry, whatever bytes the content had, is nonempty valid UTF-8 with no tab or
        // line break and no space at either end.
        fuzz::Expect(!entry.empty() && text::IsValidUtf8(entry));
        fuzz::Expect(entry.find_first_of("\t\n\r") == std::string_view::npos);
        fuzz::Expect(entry.front() != ' ' && entry.back() != ' ');
    }
    // The skipped-line count must never be negative, even for content that yields no entry.
    fuzz::Expect(library.SkippedLines() >= 0);
    return 0;
}
