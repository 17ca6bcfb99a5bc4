/*
 * Draws the five-element bar chart with QPainter. DrawElementChart lays out a title line, a
 * baseline and one slot per element in kElementOrder, scaling every bar against the fixed top of
 * 8. ElementChartImage paints it on a white image at a device pixel ratio, inside a 4-pixel
 * margin.
 */
#include "printout/ElementChart.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

#include "printout/SongFont.h"

namespace velorin::printout {

namespace {

// Each element's bar colour, by IndexOf(element): gold, green, blue, red, ochre.
constexpr QColor kBarColours[] = {QColor(0xc9, 0xa2, 0x27), QColor(0x2e, 0x8b, 0x57), QColor(0x1e, 0x6f, 0xb8),
                                  QColor(0xd2, 0x45, 0x2e), QColor(0xa0, 0x70, 0x3c)};

// A chart of eight characters never counts more than eight of one element;
// the scale stays the same from chart to chart so that charts compare.
constexpr int kScaleTop = 8;

}  // namespace

void DrawElementChart(QPainter& painter, const QRectF& area, const ElementCounts& counts) {
    // save and restore hand the caller's painter back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(kSongFamily);
    // One thirteenth of the area's height, at least 10 pixels: the natural 162-pixel area gives
    // 12.
    font.setPixelSize(std::max(10, static_cast<int>(area.height() / 13)));
    painter.setFont(font);
    const qreal line = painter.fontMetrics().height();

    const QRectF title(area.left(), area.top(), area.width(), line);
    painter.setPen(Qt::black);
    painter.drawText(title, Qt::AlignCenter, QStringLiteral("八字五行个数"));

    const qreal top = title.bottom() + line;        // room for the count above a full bar
    const qreal bottom = area.bottom() - line - 2;  // room for the element below
    // Each element gets an equal slot; its bar takes 55 % of it.
    const qreal slot = area.width() / kElementOrder.size();
    const qreal barWidth = slot * 0.55;
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(QPointF(area.left(), bottom), QPointF(area.right(), bottom));

    for (const Element element : kElementOrder) {
        const std::size_t i = IndexOf(element);
        const QColor colour = kBarColours[i];
        const std::string_view name = ElementName(element);
        // Only the bar's height is clamped to 0..8; the number written above it shows the real
        // count.
        const int count = std::clamp(counts[i], 0, kScaleTop);
        // A count of 3 over 100 pixels of bar room gives 37.5.
        const qreal height = (bottom - top) * count / kScaleTop;
        // Centres the bar in its slot.
        const qreal left = area.left() + slot * i + (slot - barWidth) / 2;
        const QRectF bar(left, bottom - height, barWidth, height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(bar);

        painter.setPen(colour.darker(140));
        // The count sits just above the bar's top, so it moves with the bar's height.
        const QRectF countText(area.left() + slot * i, bar.top() - line, slot, line);
        painter.drawText(countText, Qt::AlignCenter, QString::number(counts[i]));
        const QRectF nameText(area.left() + slot * i, bottom + 2, slot, line);
        painter.drawText(nameText, Qt::AlignCenter,
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    painter.restore();
}

QImage ElementChartImage(const ElementCounts& counts, qreal scale) {
    // The image holds natural size times scale device pixels; setDevicePixelRatio lets the painter
    // keep working in logical pixels.
    QImage image(QSize(kElementChartWidth, kElementChartHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A 4-pixel margin on every side.
    DrawElementChart(painter, QRectF(4, 4, kElementChartWidth - 8, kElementChartHeight - 8), counts);
    return image;
}

}  // namespace velorin::printout
