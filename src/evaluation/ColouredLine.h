#pragma once
// A line of a coloured report: a text and the colour it is written in.
#include <cstdint>
#include <string>

namespace velorin {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kMagenta{255, 0, 255};

struct ColouredLine {
    std::string text;  // with its own "\r\n" line breaks
    Rgb colour;
    friend bool operator==(const ColouredLine&, const ColouredLine&) = default;
};

}  // namespace velorin
