/*
 * Builds the report page from a ReportContent: the title, the element chart and one coloured span
 * for each line. PageHtml writes the markup, and the two callers differ only in where the chart
 * picture comes from. ReportHtml embeds the chart as a base64 PNG data URL. ReportDocument
 * registers the chart image under kChartResource before loading the same markup into a
 * QTextDocument. PrintReport and SaveReportPdf draw that document, and the PDF is built in memory,
 * passed through WithIdeographsInTextMaps, then handed to SaveFile along with the HTML text.
 */
#include "printout/ReportDocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QUrl>

#include "evaluation/ReportLines.h"
#include "printout/PdfTextMap.h"
#include "printout/ReportColour.h"
#include "printout/SaveFile.h"
#include "printout/SongFont.h"

namespace velorin::printout {

namespace {

// The chart's name inside the rich-text document.
const QUrl kChartResource(QStringLiteral("velorin-chart:elements.png"));
// Drawn at three device pixels a logical pixel: sharp on paper and zoomed in.
constexpr qreal kChartScale = 3.0;
// Applied to all four sides in ReportPageLayout.
constexpr qreal kPageMarginMillimetres = 15.0;

QString PageTitle(const ReportContent& content) {
    // Used as the HTML title and heading, the document's title metadata and the PDF title, so all
    // four always agree.
    return QString::fromStdString(content.name) + QStringLiteral(" 姓名评测报告");
}

// The page with the chart's picture at `chartSource`.
QString PageHtml(const ReportContent& content, const QString& chartSource) {
    // The three-string arg fills %1 to %3, and %1 appears twice, in title and heading. Then the
    // two int args fill the lowest placeholders left, %4 and %5, with the chart's logical size.
    QString html =
        QStringLiteral(
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
            "<style>body { font-family: \"%2\", serif; font-size: 10.5pt; }"
            " .report { white-space: pre-wrap; }</style></head>\n<body>\n<h2>%1</h2>\n"
            "<p><img src=\"%3\" width=\"%4\" height=\"%5\" alt=\"八字五行个数\"></p>\n<div class=\"report\">")
            .arg(PageTitle(content).toHtmlEscaped(), kSongFamily, chartSource)
            .arg(kElementChartWidth)
            .arg(kElementChartHeight);
    for (const ColouredLine& line : content.lines) {
        // Escaping comes before the "\r\n" replacement, so the inserted <br> stays markup while
        // any < or & in the text shows as typed. Other whitespace is kept by the pre-wrap style.
        const QString text = QString::fromStdString(line.text).toHtmlEscaped();
        // QColor::name() gives the "#rrggbb" form CSS accepts.
        html += QStringLiteral("<span style=\"color: %1\">%2</span>")
                    .arg(ColourOf(line.colour).name(),
                         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
    }
    return html + QStringLiteral("</div>\n</body></html>\n");
}

// Encodes the image as PNG into the byte array through a write-only QBuffer.
QByteArray PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

ReportContent ReportContentOf(const NameOrigin& name) { return ReportContentOf(BuildEvaluationReport(name)); }

ReportContent ReportContentOf(const EvaluationReport& report) {
    // The full name is surname and given name joined with no separator; the counts come from the
    // report's chart balance.
    return {report.name.surname + report.name.givenName, ReportLines(report), report.chart.chart.balance.counts};
}

QString ReportHtml(const ReportContent& content) {
    // Drawn at kChartScale, but the width and height attributes keep the logical size, so each
    // logical pixel gets three device pixels.
    const QByteArray png = PngOf(ElementChartImage(content.elementCounts, kChartScale));
    return PageHtml(content, QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(kSongFamily, 10));
    document->setMetaInformation(QTextDocument::DocumentTitle, PageTitle(content));
    // Added before setHtml so the img element with the same URL finds the image in memory when the
    // markup is laid out.
    document->addResource(QTextDocument::ImageResource, kChartResource,
                          ElementChartImage(content.elementCounts, kChartScale));
    document->setHtml(PageHtml(content, kChartResource.toString()));
    return document;
}

// The document is a temporary: it is printed and then destroyed at the end of the statement.
void PrintReport(const ReportContent& content, QPagedPaintDevice& device) { ReportDocument(content)->print(&device); }

QPageLayout ReportPageLayout() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres),
        QPageLayout::Millimeter);
}

std::optional<QString> SaveReportPdf(const QString& path, const ReportContent& content, const QPageLayout& layout) {
    // The whole document is drawn in memory first, so that the file is
    // written in one safe step.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(PageTitle(content));
        writer.setCreator(QStringLiteral("Velorin"));
        writer.setPageLayout(layout);
        PrintReport(content, writer);
    }
    // The text maps are rewritten (see PdfTextMap.h) before the single write.
    return SaveFile(path, WithIdeographsInTextMaps(pdf));
}

std::optional<QString> SaveReportHtml(const QString& path, const ReportContent& content) {
    // UTF-8, matching the page's meta charset.
    return SaveFile(path, ReportHtml(content).toUtf8());
}

}  // namespace velorin::printout
