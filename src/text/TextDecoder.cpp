/*
 * Opens one ICU converter for the chosen encoding, set to stop at bad bytes, and Decode reuses it
 * for each piece. AppendUtf8 turns the decoded UTF-16 back into UTF-8 with u_strToUTF8.
 * Out-of-memory statuses become std::bad_alloc. Other failures are an exception in the constructor
 * and false from Decode.
 */
#include "text/TextDecoder.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>

#include <climits>
#include <new>
#include <stdexcept>

namespace velorin::text {

namespace {

const char* ConverterName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8: return "UTF-8";
        case Encoding::Gbk: return "GBK";
        case Encoding::Utf16LE: return "UTF-16LE";
        case Encoding::Utf16BE: return "UTF-16BE";
    }
    return "";
}

}  // namespace

void TextDecoder::Closer::operator()(UConverter* converter) const { ucnv_close(converter); }

TextDecoder::TextDecoder(Encoding encoding) {
    UErrorCode status = U_ZERO_ERROR;
    converter_.reset(ucnv_open(ConverterName(encoding), &status));
    // Memory failure is told apart from an encoding ICU does not know.
    if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no converter for the encoding");
    // Bad bytes stop the conversion instead of becoming replacement marks.
    ucnv_setToUCallBack(converter_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
}

TextDecoder::~TextDecoder() = default;

bool TextDecoder::Decode(std::string_view bytes, std::u16string& decoded) {
    // No encoding here gives more UTF-16 units than it has bytes.
    if (bytes.size() >= INT32_MAX) return false;
    // One UTF-16 unit per byte is enough: ASCII is one byte per unit, GBK and UTF-16 two bytes per
    // unit, and a four-byte UTF-8 character gives two units.
    decoded.resize(bytes.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter_.get(), decoded.data(), static_cast<int32_t>(decoded.size()),
                                         bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
    // The stop callback turns bad bytes into a failure status here. A warning from an exact fit
    // without room for a terminating zero is not a failure.
    if (U_FAILURE(status)) return false;
    decoded.resize(static_cast<std::size_t>(length));
    return true;
}

void AppendUtf8(std::u16string_view utf16, std::string& utf8) {
    const std::size_t start = utf8.size();
    // At most three UTF-8 bytes for each UTF-16 unit.
    utf8.resize(start + utf16.size() * 3);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(utf8.data() + start, static_cast<int32_t>(utf8.size() - start), &length, utf16.data(),
                static_cast<int32_t>(utf16.size()), &status);
    // On failure nothing is appended, and `utf8` returns to its old size.
    utf8.resize(U_FAILURE(status) ? start : start + static_cast<std::size_t>(length));
}

}  // namespace velorin::text
