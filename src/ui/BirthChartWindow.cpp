// The birth-chart window: the chart of the birth date the latest generation
// run stored, written once when the window is made, under the moment it charts:
// the four pillars as a table, then the lines of the chart.
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "evaluation/BirthChartLines.h"
#include "numerology/TenGod.h"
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

constexpr int kPillarCount = 4;

// One column a pillar (年柱 月柱 日柱 时柱), one row each of its stem, branch,
// hidden stems, the stem's ten god (日主 for the day's own) and nayin; empty
// cells without pillars.
QTableWidget* PillarTable(const std::optional<FourPillars>& pillars) {
    const QStringList rows = {QStringLiteral("天干"), QStringLiteral("地支"), QStringLiteral("藏干"),
                              QStringLiteral("十神"), QStringLiteral("纳音")};
    auto* table = new QTableWidget(static_cast<int>(rows.size()), kPillarCount);
    table->setObjectName(QStringLiteral("表格_四柱"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("年柱"), QStringLiteral("月柱"), QStringLiteral("日柱"), QStringLiteral("时柱")});
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!pillars) return table;
    const std::array<CyclePair, kPillarCount> columns = {pillars->year, pillars->month, pillars->day, pillars->hour};
    const Stem day = pillars->day.Stem();
    for (int column = 0; column < kPillarCount; ++column) {
        const CyclePair& pillar = columns[static_cast<std::size_t>(column)];
        std::string hidden;
        for (Stem stem : HiddenStemsOf(pillar.Branch()))
            hidden.append(hidden.empty() ? "" : " ").append(StemName(stem));
        const std::array<std::string, 5> cells = {
            std::string(StemName(pillar.Stem())) + std::string(ElementName(pillar.StemElement())),
            std::string(BranchName(pillar.Branch())) + std::string(ElementName(pillar.BranchElement())),
            hidden,
            column == 2 ? std::string("日主") : std::string(TenGodName(TenGodOf(day, pillar.Stem()))),
            std::string(pillar.Nayin()),
        };
        for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(row)]));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    }
    return table;
}

}  // namespace

std::unique_ptr<QDialog> CreateBirthChartWindow(QWidget* parent, const std::optional<BirthDate>& chartBirthDate) {
    auto window = std::make_unique<QDialog>(parent);
    window->setObjectName(QStringLiteral("BirthChartWindow"));
    window->setWindowTitle(QStringLiteral("生辰八字"));
    window->resize(520, 560);

    // Without a stored date the chart is the empty one of no moment.
    const BirthChartLines chart = BirthChartLinesOf(chartBirthDate ? std::optional<DateTime>(MomentOf(*chartBirthDate)) : std::nullopt);
    auto* box = new QTextEdit;
    box->setObjectName(QStringLiteral("生辰八字超级编辑框"));
    box->setReadOnly(true);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(PillarTable(chart.pillars));
    layout->addWidget(box, 1);

    AppendColouredText(box, MomentLine(chartBirthDate), kBlue);
    for (const std::string& line : chart.calendar) AppendColouredText(box, line, kBlue);
    for (const std::string& line : chart.dayMasterLines) AppendColouredText(box, line, kBlue);
    for (const std::string& line : chart.balanceLines) AppendColouredText(box, line, kBlue);
    return window;
}

}  // namespace velorin::ui
