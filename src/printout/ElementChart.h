#pragma once
// The bar chart of a birth chart's five elements: one bar for each of
// 金 木 水 火 土, as high as the element's count among the eight
// characters, with the count above it and the element below. The report page
// shows it beside the report; the saved and printed report carries it too.
#include <QImage>
#include <QRectF>

#include "lookups/Element.h"

class QPainter;

namespace velorin::printout {

// The chart's natural size in logical pixels.
inline constexpr int kElementChartWidth = 220;
inline constexpr int kElementChartHeight = 170;

void DrawElementChart(QPainter& painter, const QRectF& area, const ElementCounts& counts);

// The chart at its natural size, drawn at `scale` device pixels a logical pixel.
QImage ElementChartImage(const ElementCounts& counts, qreal scale);

}  // namespace velorin::printout
