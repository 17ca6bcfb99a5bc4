#include "generation/CharacterLibrary.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <optional>

#include "lookups/NameInput.h"
#include "platform/System.h"
#include "text/TextDecoder.h"

namespace velorin {

namespace {

using text::Encoding;
using text::TextDecoder;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// Longer lines are no entry a name is made of; they are skipped unread, so
// that neither a file of one huge line nor its decoding takes much memory.
constexpr std::size_t kLongestLine = 1024;

// Cuts content delivered in pieces into lines. The first piece's byte-order
// mark settles the encoding; every "\r" and "\n" (a byte, or a UTF-16 unit)
// ends a line, so "\r\n" leaves an empty line, which readers pass over. A
// break byte never occurs inside a GBK or UTF-8 character. Pieces other than
// the last must have an even size, so that UTF-16 units never straddle two,
// and the first must hold a whole byte-order mark.
class LineSplitter {
public:
    // The encoding named by a byte-order mark, known after the first piece.
    std::optional<Encoding> Marked() const { return marked_; }

    // Calls `line` with each line the piece completes; the last piece
    // completes the last line.
    template <typename LineHandler>
    void Add(std::string_view piece, bool last, LineHandler&& line) {
        if (!started_) Start(piece);
        std::size_t start = 0;
        for (std::size_t at = 0; at + unitSize_ <= piece.size(); at += unitSize_) {
            if (!IsBreak(piece, at)) continue;
            if (pending_.empty()) {
                line(piece.substr(start, at - start));
            } else {
                Keep(piece.substr(start, at - start));
                line(std::string_view(pending_));
                pending_.clear();
            }
            start = at + unitSize_;
        }
        Keep(piece.substr(start));
        if (last && !pending_.empty()) {
            line(std::string_view(pending_));
            pending_.clear();
        }
    }

private:
    void Start(std::string_view& piece) {
        started_ = true;
        for (auto [mark, encoding] : {std::pair{kUtf8Mark, Encoding::Utf8}, std::pair{kUtf16LEMark, Encoding::Utf16LE},
                                      std::pair{kUtf16BEMark, Encoding::Utf16BE}}) {
            if (!piece.starts_with(mark)) continue;
            marked_ = encoding;
            piece.remove_prefix(mark.size());
            unitSize_ = encoding == Encoding::Utf8 ? 1 : 2;
            return;
        }
    }

    bool IsBreak(std::string_view piece, std::size_t at) const {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(piece[i]); };
        unsigned unit = byte(at);
        if (unitSize_ == 2) unit = marked_ == Encoding::Utf16LE ? unit | byte(at + 1) << 8 : unit << 8 | byte(at + 1);
        return unit == '\n' || unit == '\r';
    }

    // A line cut by the end of a piece, kept only as far as a line can be long.
    void Keep(std::string_view bytes) {
        if (pending_.size() <= kLongestLine) pending_.append(bytes.substr(0, kLongestLine + 1 - pending_.size()));
    }

    bool started_ = false;
    std::optional<Encoding> marked_;
    std::size_t unitSize_ = 1;
    std::string pending_;
};

constexpr char16_t kFullWidthSpace = u'\u3000';

std::u16string_view TrimBlanks(std::u16string_view text) {
    auto blank = [](char16_t unit) { return unit == u' ' || unit == kFullWidthSpace; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Test>
bool EveryCharacter(std::u16string_view text, Test&& test) {
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        if (!test(c)) return false;
    }
    return true;
}

// Only characters the tables can count and read make a name: control,
// format and invisible characters, letters, digits, emoji and Chinese
// characters beyond the tables do not.
bool IsNameCodePoint(UChar32 c) { return c >= 0 && IsTableCodePoint(static_cast<char32_t>(c)); }

bool IsChineseCharacter(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(c, &status) == USCRIPT_HAN;
}

// How likely a reading of a line is the line's own: 3 for one Chinese
// character, 2 for one other character (an emoji), 1 for Chinese characters
// only, 0 otherwise. A line of a library is one character as a rule, so one
// character of any kind is likelier than several.
int Likeliness(std::u16string_view reading) {
    const std::u16string_view entry = TrimBlanks(reading);
    if (entry.empty()) return 0;
    const bool chinese = EveryCharacter(entry, IsChineseCharacter);
    if (u_countChar32(entry.data(), static_cast<int32_t>(entry.size())) == 1) return chinese ? 3 : 2;
    return chinese ? 1 : 0;
}

// The reading of a line that is text both as UTF-8 and as GBK: the likelier
// one, and GBK, the libraries' own encoding, when that does not decide.
// (GBK 然 is C8 BB, which is also UTF-8 for Ȼ; the UTF-8 of an emoji is also
// two Chinese characters of GBK.)
std::u16string_view PreferredReading(std::u16string_view asUtf8, std::u16string_view asGbk) {
    return Likeliness(asUtf8) > Likeliness(asGbk) ? asUtf8 : asGbk;
}

}  // namespace

CharacterLibrary CharacterLibrary::FromContent(std::string_view content) {
    return FromPieces([content](const PieceSink& sink) {
        sink(content, true);
        return true;
    });
}

CharacterLibrary CharacterLibrary::FromPieces(const std::function<bool(const PieceSink&)>& feed) {
    // A first pass sizes the library, so that its index and text are
    // allocated once instead of growing by doubling: one slot a line, and
    // room for the longest UTF-8 the lines can give (3 bytes for 2 of GBK
    // or UTF-16).
    std::size_t lines = 0, lineBytes = 0;
    LineSplitter counter;
    if (!feed([&](std::string_view piece, bool last) {
            counter.Add(piece, last, [&](std::string_view line) {
                if (line.empty() || line.size() > kLongestLine) return;
                ++lines;
                lineBytes += line.size();
            });
        })) {
        return {};
    }
    CharacterLibrary library;
    library.ends_.reserve(lines);
    library.text_.reserve(lineBytes / 2 * 3 + 1);

    auto addReading = [&](std::u16string_view reading) {
        const std::u16string_view entry = TrimBlanks(reading);
        if (entry.empty()) return;
        if (EveryCharacter(entry, IsNameCodePoint)) {
            library.Add(entry);
        } else {
            ++library.skippedLines_;
        }
    };
    LineSplitter splitter;
    std::optional<TextDecoder> marked;
    TextDecoder utf8(Encoding::Utf8), gbk(Encoding::Gbk);
    std::u16string first, second;
    auto readLine = [&](std::string_view line) {
        if (line.empty()) return;
        if (line.size() > kLongestLine) {
            ++library.skippedLines_;
            return;
        }
        if (splitter.Marked()) {
            if (!marked) marked.emplace(*splitter.Marked());
            if (marked->Decode(line, first)) {
                addReading(first);
            } else {
                ++library.skippedLines_;
            }
            return;
        }
        const bool isUtf8 = utf8.Decode(line, first);
        const bool isGbk = gbk.Decode(line, second);
        if (isUtf8 && isGbk) {
            addReading(PreferredReading(first, second));
        } else if (isUtf8 || isGbk) {
            addReading(isUtf8 ? first : second);
        } else {
            ++library.skippedLines_;
        }
    };
    if (!feed([&](std::string_view piece, bool last) { splitter.Add(piece, last, readLine); })) return {};
    return library;
}

std::string_view CharacterLibrary::operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(begin, ends_[index] - begin);
}

void CharacterLibrary::Add(std::u16string_view entry) {
    text::AppendUtf8(entry, text_);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

LibraryFile ReadLibraryFile(const std::string& path) {
    // Read in pieces, twice (see FromPieces): the file itself is never held
    // whole, so reading peaks at little more than the library it makes.
    constexpr std::size_t kPieceSize = 1 << 20;
    FileRead read = FileRead::Done;
    CharacterLibrary library = CharacterLibrary::FromPieces([&](const CharacterLibrary::PieceSink& sink) {
        read = ReadFileInPieces(path, kLargestLibraryFile, kPieceSize, sink);
        return read == FileRead::Done;
    });
    switch (read) {
        case FileRead::Missing: return {LibraryProblem::Missing, {}};
        case FileRead::Unreadable: return {LibraryProblem::Unreadable, {}};
        case FileRead::TooLarge: return {LibraryProblem::TooLarge, {}};
        case FileRead::Done: break;
    }
    return {LibraryProblem::None, std::move(library)};
}

std::string LibraryFileName(Sex sex) { return sex == Sex::Boy ? "zm.fne" : "zw.fne"; }

}  // namespace velorin
