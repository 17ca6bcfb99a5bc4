// The character-wise text helpers, on a text and a needle (first two lines).
#include <string>

#include "FuzzInput.h"
#include "text/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const std::string_view text = input.Text(0);
    const std::string_view needle = input.Text(1);
    // A negative third field is taken as 0, so count is a split point in characters that may also
    // lie past the end of the text.
    const std::size_t count = static_cast<std::size_t>(input.Number(2) < 0 ? 0 : input.Number(2));

    const std::size_t length = text::Length(text);
    std::string joined;
    // Characters splits into one string per character; joined again they must equal the text.
    for (const std::string& character : text::Characters(text)) joined += character;
    fuzz::Expect(joined == text);
    // Middle counts characters from 1: the first count characters and everything from count + 1 on
    // must join back into the text, whatever count is.
    fuzz::Expect(text::Middle(text, 1, count) + text::Middle(text, count + 1, length) == text);
    fuzz::Expect(text::Right(text, length).size() == text.size());
    fuzz::Expect(text::First(text) + text::Middle(text, 2, length) == text);
    // Last, IsOneCharacter and IsValidUtf8 are called only so they run on every input; their
    // results are not checked.
    text::Last(text);

    std::string rejoined;
    const std::vector<std::string> pieces = text::Split(text, needle);
    for (std::size_t i = 0; i < pieces.size(); ++i) rejoined += (i > 0 ? std::string(needle) : "") + pieces[i];
    // Joining the pieces with the needle must rebuild the text; checked only for a nonempty needle
    // the text does not end with.
    if (!needle.empty() && !text.ends_with(needle)) fuzz::Expect(rejoined == text);
    fuzz::Expect(text::ReplaceAll(text, needle, needle) == text);
    const std::string trimmed = text::TrimBlanks(text);
    // Trimming blanks may only remove bytes, never add them.
    fuzz::Expect(trimmed.size() <= text.size());
    text::IsOneCharacter(text);
    text::IsValidUtf8(text);
    return 0;
}
