#pragma once
// The evaluation report out of the window: a page with the name as its
// title, the chart of the birth chart's elements and the report's coloured
// lines, saved as PDF or HTML or printed.
#include <QPageLayout>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/ColouredLine.h"
#include "evaluation/EvaluationReport.h"
#include "numerology/NameOrigin.h"
#include "printout/ElementChart.h"

class QPagedPaintDevice;

namespace velorin::printout {

struct ReportContent {
    std::string name;  // the full name, the page's title
    std::vector<ColouredLine> lines;
    ElementCounts elementCounts{};
};

// The report of the name with the element counts of its birth date's chart.
ReportContent ReportContentOf(const NameOrigin& name);
ReportContent ReportContentOf(const EvaluationReport& report);

// A page that stands alone: the chart is carried inside it as a PNG.
QString ReportHtml(const ReportContent& content);

// The page as a rich-text document, ready to print on any paged device.
std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content);

// Draws the page on a printer or PDF writer, on the device's pages.
void PrintReport(const ReportContent& content, QPagedPaintDevice& device);

// A4 with margins of 15 mm: the pages of a saved report.
QPageLayout ReportPageLayout();

// Each writes the whole file or reports why it could not. The PDF's text
// copies out as the page reads (see PdfTextMap.h).
std::optional<QString> SaveReportPdf(const QString& path, const ReportContent& content,
                                     const QPageLayout& layout = ReportPageLayout());
std::optional<QString> SaveReportHtml(const QString& path, const ReportContent& content);

}  // namespace velorin::printout
