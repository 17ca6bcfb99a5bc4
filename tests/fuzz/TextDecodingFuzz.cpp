// GBK and UTF-8 conversion, and the strict decoders of every encoding a
// library may come in.
#include "FuzzInput.h"
#include "text/GbkCodec.h"
#include "text/TextDecoder.h"
#include "text/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const std::string_view bytes = input.Bytes();

    // GbkToUtf8 must give valid UTF-8 for any bytes, since its result is what the rest of the
    // program reads.
    const text::ConvertedText fromGbk = text::GbkToUtf8(bytes);
    fuzz::Expect(text::IsValidUtf8(fromGbk.text));
    const text::ConvertedText toGbk = text::Utf8ToGbk(bytes);
    // Where Utf8ToGbk reports the input convertible, converting its GBK back must give the input
    // byte for byte; empty input is left out of this check.
    if (toGbk.valid && !bytes.empty()) fuzz::Expect(text::GbkToUtf8(toGbk.text).text == bytes);

    std::u16string decoded;
    for (text::Encoding encoding :
         {text::Encoding::Utf8, text::Encoding::Gbk, text::Encoding::Utf16LE, text::Encoding::Utf16BE}) {
        text::TextDecoder decoder(encoding);
        // A decoder that rejects the bytes is skipped; one that accepts must give UTF-16 that
        // converts to valid UTF-8, and the UTF-8 decoder must give back the input unchanged.
        if (!decoder.Decode(bytes, decoded)) continue;
        std::string utf8;
        text::AppendUtf8(decoded, utf8);
        fuzz::Expect(text::IsValidUtf8(utf8));
        if (encoding == text::Encoding::Utf8) fuzz::Expect(utf8 == bytes);
    }
    // The strict UTF-8 decoder accepts exactly the inputs IsValidUtf8 accepts, no more and no
    // fewer.
    fuzz::Expect(text::IsValidUtf8(bytes) == text::TextDecoder(text::Encoding::Utf8).Decode(bytes, decoded));
    return 0;
}
