#pragma once
// The bar chart of the birth chart's five elements beside the report
// (图表_五行): the same drawing the saved and printed report carries.
#include <QWidget>

#include "printout/ElementChart.h"

namespace velorin::ui {

class ElementChartView : public QWidget {
    Q_OBJECT
public:
    explicit ElementChartView(QWidget* parent = nullptr);

    void SetCounts(const ElementCounts& counts);
    const ElementCounts& Counts() const { return counts_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ElementCounts counts_{};
};

}  // namespace velorin::ui
