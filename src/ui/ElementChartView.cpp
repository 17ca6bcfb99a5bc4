/*
 * A widget that paints the five-element bar chart with the same printout drawing the saved report
 * uses. SetCounts stores the counts and schedules a repaint.
 */
#include "ui/ElementChartView.h"

#include <QPainter>

namespace velorin::ui {

ElementChartView::ElementChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("图表_五行"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumSize(printout::kElementChartWidth * 3 / 4, printout::kElementChartHeight * 3 / 4);
}

void ElementChartView::SetCounts(const ElementCounts& counts) {
    counts_ = counts;
    update();
}

QSize ElementChartView::sizeHint() const {
    return {printout::kElementChartWidth * 3 / 4, printout::kElementChartHeight};
}

void ElementChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Each paint fills the background, then draws inset by 4 pixels. The chart never grows taller
    // than its printout height, while its width follows the widget.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    printout::DrawElementChart(
        painter,
        QRectF(area.topLeft(), QSizeF(area.width(), std::min<qreal>(area.height(), printout::kElementChartHeight))),
        counts_);
}

}  // namespace velorin::ui
