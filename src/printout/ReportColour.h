#pragma once
// The report's colours, given as 0x00BBGGRR (0xFF0000 is blue, 0x0000FF red).
#include <QColor>

#include <cstdint>

namespace velorin::printout {

QColor ColourOf(std::uint32_t bbggrr);

}  // namespace velorin::printout
