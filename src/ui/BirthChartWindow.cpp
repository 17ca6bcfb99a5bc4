// The birth-chart window: the chart of a birth moment under the boxes that
// hold it, written anew whenever the user charts another moment: the four
// pillars as a table, then the lines of the chart.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "evaluation/BirthChartLines.h"
#include "numerology/TenGod.h"
#include "text/IntegerText.h"
#include "ui/ColouredText.h"
#include "ui/DateBoxes.h"
#include "ui/FormControls.h"
#include "ui/SmallWindows.h"

namespace velorin::ui {

namespace {

// "出生时间：2016年5月5日5时", with its minutes when there are any ("…16时50分").
std::string MomentLine(const BirthDate& date) {
    using text::IntegerText;
    return "出生时间：" + IntegerText(date.year) + "年" + IntegerText(date.month) + "月" + IntegerText(date.day) +
           "日" + IntegerText(date.hour) + "时" + (date.minute != 0 ? IntegerText(date.minute) + "分" : "") + "\r\n";
}

constexpr int kPillarCount = 4;
const char* const kPillarRows[] = {"天干", "地支", "藏干", "十神", "纳音"};

QTableWidget* MakePillarTable() {
    auto* table = new QTableWidget(static_cast<int>(std::size(kPillarRows)), kPillarCount);
    table->setObjectName(QStringLiteral("表格_四柱"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("年柱"), QStringLiteral("月柱"), QStringLiteral("日柱"), QStringLiteral("时柱")});
    QStringList rows;
    for (const char* row : kPillarRows) rows << QString::fromUtf8(row);
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// One column a pillar (年柱 月柱 日柱 时柱), one row each of its stem, branch,
// hidden stems, the stem's ten god (日主 for the day's own) and nayin; empty
// cells without pillars.
void ShowPillars(QTableWidget* table, const std::optional<FourPillars>& pillars) {
    table->clearContents();
    if (!pillars) return;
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
}

// Charts the moment in the boxes; a date that is no date says so in the
// box and marks the year box.
void Chart(const DateBoxes& boxes, QTableWidget* table, QTextEdit* box) {
    box->clear();
    const BirthDate date = BirthDateOf(boxes.Texts());
    if (const std::string_view problem = BirthDateProblem(date); !problem.empty()) {
        ShowPillars(table, std::nullopt);
        AppendColouredText(box, std::string(problem) + "\r\n", kRed);
        MarkWrongInput(boxes.YearBox());
        return;
    }
    const BirthChartLines chart = BirthChartLinesOf(MomentOf(date));
    ShowPillars(table, chart.pillars);
    AppendColouredText(box, MomentLine(date), kBlue);
    for (const std::string& line : chart.calendar) AppendColouredText(box, line, kBlue);
    for (const std::string& line : chart.dayMasterLines) AppendColouredText(box, line, kBlue);
    for (const std::string& line : chart.balanceLines) AppendColouredText(box, line, kBlue);
}

}  // namespace

std::unique_ptr<QDialog> CreateBirthChartWindow(QWidget* parent, const BirthDateTexts& moment) {
    auto window = std::make_unique<QDialog>(parent);
    window->setObjectName(QStringLiteral("BirthChartWindow"));
    window->setWindowTitle(QStringLiteral("生辰八字"));
    window->resize(520, 560);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(MakeLabel("标签_八字时间", "出生时间："));
    // Owned by the button's handler, which the window outlives.
    auto boxes = std::make_shared<DateBoxes>(*dateRow,
                                             std::array<DateBoxNames, 5>{{{"编辑框_八字年", "标签_八字年"},
                                                                          {"编辑框_八字月", "标签_八字月"},
                                                                          {"编辑框_八字日", "标签_八字日"},
                                                                          {"编辑框_八字时", "标签_八字时"},
                                                                          {"编辑框_八字分", "标签_八字分"}}},
                                             moment);
    auto* chartButton = MakeButton("按钮_排盘", "排  盘");
    chartButton->setDefault(true);
    dateRow->addWidget(chartButton);
    dateRow->addStretch();

    auto* table = MakePillarTable();
    auto* box = new QTextEdit;
    box->setObjectName(QStringLiteral("生辰八字超级编辑框"));
    box->setReadOnly(true);
    auto* layout = new QVBoxLayout(window.get());
    layout->addLayout(dateRow);
    layout->addWidget(table);
    layout->addWidget(box, 1);

    auto chart = [boxes, table, box] { Chart(*boxes, table, box); };
    QObject::connect(chartButton, &QPushButton::clicked, box, chart);
    chart();
    return window;
}

}  // namespace velorin::ui
