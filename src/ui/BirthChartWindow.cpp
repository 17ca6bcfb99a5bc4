// The birth-chart window: the chart of the birth date the latest generation
// run stored, written once when the window is made, under the moment it charts.
#include <QVBoxLayout>

#include "evaluation/BirthChartLines.h"
#include "text/IntegerText.h"
#include "ui/ColouredText.h"
#include "ui/SmallWindows.h"

namespace velorin::ui {

namespace {

// "出生时间：2016年5月5日5时", with its minutes when there are any
// ("…16时50分"), or "出生时间：无" before any run stored a date.
std::string MomentLine(const std::optional<BirthDate>& date) {
    using text::IntegerText;
    if (!date) return "出生时间：无\r\n";
    return "出生时间：" + IntegerText(date->year) + "年" + IntegerText(date->month) + "月" + IntegerText(date->day) +
           "日" + IntegerText(date->hour) + "时" + (date->minute != 0 ? IntegerText(date->minute) + "分" : "") + "\r\n";
}

}  // namespace

std::unique_ptr<QDialog> CreateBirthChartWindow(QWidget* parent, const std::optional<BirthDate>& chartBirthDate) {
    auto window = std::make_unique<QDialog>(parent);
    window->setObjectName(QStringLiteral("BirthChartWindow"));
    window->setWindowTitle(QStringLiteral("生辰八字"));
    window->resize(486, 356);

    auto* box = new QTextEdit;
    box->setObjectName(QStringLiteral("生辰八字超级编辑框"));
    box->setReadOnly(true);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(box);

    // Without a stored date the chart is the empty one of no moment.
    const BirthChartLines chart =
        BirthChartLinesOf(chartBirthDate ? std::optional<DateTime>(MomentOf(*chartBirthDate)) : std::nullopt);
    AppendColouredText(box, MomentLine(chartBirthDate), kBlue);
    for (const std::string& line : chart.calendar) AppendColouredText(box, line, kBlue);
    for (const std::string& line : chart.balanceLines) AppendColouredText(box, line, kBlue);
    return window;
}

}  // namespace velorin::ui
