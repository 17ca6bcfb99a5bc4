#pragma once
// The fuzz targets read their input as text fields, one a line, so that a
// seed input is a readable file ("张\n伟\n2016\n99999999999\n…").
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "numerology/BirthDate.h"
#include "text/IntegerText.h"

namespace velorin::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {
        std::string_view rest = bytes_;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            fields_.push_back(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }

    std::string_view Bytes() const { return bytes_; }
    std::size_t FieldCount() const { return fields_.size(); }
    // Everything from field `first` on, line breaks included.
    std::string_view Rest(std::size_t first) const {
        if (first >= fields_.size()) return {};
        return bytes_.substr(static_cast<std::size_t>(fields_[first].data() - bytes_.data()));
    }
    // Field `index` (from 0), empty when the input has fewer lines.
    std::string_view Text(std::size_t index) const {
        return index < fields_.size() ? fields_[index] : std::string_view();
    }
    // The field read as the window reads a box.
    int Number(std::size_t index) const { return text::TextToInteger(Text(index)); }
    // The year, month, day and hour boxes, from field `first` on (minutes 0).
    BirthDate DateBoxes(std::size_t first) const {
        return {Number(first), Number(first + 1), Number(first + 2), Number(first + 3), 0};
    }

private:
    std::string_view bytes_;
    std::vector<std::string_view> fields_;
};

// Stops the run where an expectation about the result fails, so that the
// fuzzer keeps the input that shows it.
inline void Expect(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace velorin::fuzz
