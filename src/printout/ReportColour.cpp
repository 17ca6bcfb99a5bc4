/*
 * Turns a colour packed as 0xBBGGRR, red in the low byte, into a QColor.
 */
#include "printout/ReportColour.h"

namespace velorin::printout {

QColor ColourOf(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

}  // namespace velorin::printout
