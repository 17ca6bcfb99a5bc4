#pragma once
// Strict decoding of text in one of the encodings a file may come in, for
// many short pieces in a row (the lines of a file): the converter stays open
// between pieces.
#include <memory>
#include <string>
#include <string_view>

struct UConverter;

namespace velorin::text {

enum class Encoding { Utf8, Gbk, Utf16LE, Utf16BE };

class TextDecoder {
public:
    explicit TextDecoder(Encoding encoding);
    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // The bytes as UTF-16 in `decoded`; false, with `decoded` unspecified,
    // when some bytes are not text in the encoding (ill-formed, cut short or
    // without a character in it).
    bool Decode(std::string_view bytes, std::u16string& decoded);

private:
    struct Closer {
        void operator()(UConverter* converter) const;
    };
    std::unique_ptr<UConverter, Closer> converter_;
};

// UTF-16 text (well-formed, as TextDecoder gives it) appended to UTF-8 text.
void AppendUtf8(std::u16string_view utf16, std::string& utf8);

}  // namespace velorin::text
