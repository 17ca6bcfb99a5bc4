#pragma once
// The report's colours as Qt draws them.
#include <QColor>

#include "evaluation/ColouredLine.h"

namespace velorin::printout {

inline QColor ColourOf(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace velorin::printout
