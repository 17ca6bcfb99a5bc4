/*
 * Builds the 姓名评测 page as a name row and a date row above a report row. Its controls become
 * signals and calls: 开始分析, or Enter in any box, emits evaluationRequested, and ShowReport and
 * MarkWrong are how the page is answered. ShowReport keeps the content in shown_. SaveReport,
 * PrintReport and the keep shortcut all read shown_, so nothing is saved, printed or kept before
 * the first report is shown.
 */
#include "ui/EvaluationPage.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QVBoxLayout>

#include "ui/Desktop.h"
#include "ui/ElementChartView.h"
#include "ui/FileExport.h"
#include "ui/FormControls.h"
#include "ui/ReportView.h"

namespace velorin::ui {

EvaluationPage::EvaluationPage(Desktop& desktop, QWidget* parent) : QWidget(parent), desktop_(desktop) {
    // The name on one row, the birth date and the button on the next, so
    // that the page fits a small window.
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(MakeLabel("标签7", "姓："));
    nameRow->addWidget(surname_ = MakeEdit("编辑框_性2", {}, 2));
    nameRow->addWidget(MakeLabel("标签9", "名"));
    nameRow->addWidget(givenName_ = MakeEdit("编辑框_名2", {}, 3));
    nameRow->addWidget(MakeLabel("标签8", "性别"));
    nameRow->addWidget(sex_ = MakeCombo("组合框_性别2", {"男", "女"}, "男"));
    nameRow->addStretch();
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(MakeLabel("标签29", "出生日期："));
    // birthDate_ is an optional so the DateBoxes can be built into the row after the row exists.
    // Its names come in the order year, month, day, hour, minute, and the boxes start empty.
    birthDate_.emplace(*inputs,
                       std::array<DateBoxNames, 5>{{{"编辑框2", "标签27"},
                                                    {"编辑框3", "标签26"},
                                                    {"编辑框5", "标签28"},
                                                    {"编辑框12", "标签6"},
                                                    {"编辑框13", "标签35"}}},
                       BirthDateTexts{});
    inputs->addStretch();
    inputs->addWidget(analyse_ = MakeButton("按钮_分析", "开始分析"));

    report_ = new ReportView;
    chart_ = new ElementChartView;
    save_ = MakeButton("按钮_保存报告", "保存报告");
    print_ = MakeButton("按钮_打印", "打印");
    save_->setToolTip(QStringLiteral("把报告保存为 PDF 或 HTML 文件"));
    // These buttons stay disabled until ShowReport gives them content to write out.
    for (QPushButton* button : {save_, print_}) button->setEnabled(false);
    auto* side = new QVBoxLayout;
    side->addWidget(chart_);
    side->addWidget(save_);
    side->addWidget(print_);
    side->addStretch();
    auto* reportRow = new QHBoxLayout;
    reportRow->addWidget(report_, 1);
    reportRow->addLayout(side);

    auto* page = new QVBoxLayout(this);
    page->addLayout(nameRow);
    page->addLayout(inputs);
    page->addLayout(reportRow, 1);

    // Shortcuts of the page: they work wherever the focus is on it.
    auto addShortcut = [this](const QString& text, const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        // This context makes the keys act only while the focus is on the page or one of its
        // children, so the same keys elsewhere in the window are left alone.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        this->addAction(action);
        return action;
    };
    // Ctrl+D does nothing until a report has been shown. The same action is also put into the
    // report's context menu, so both ways go through this one check.
    QAction* keep = addShortcut(QStringLiteral("加入收藏"), {QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] {
        if (shown_) emit favouriteRequested();
    });
    report_->AddContextAction(keep);
    // Both Ctrl+= and Ctrl++ zoom in, because on many keyboards plus shares a key with equals.
    addShortcut(QStringLiteral("放大"), {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                [this] { report_->ZoomBy(1); });
    addShortcut(QStringLiteral("缩小"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { report_->ZoomBy(-1); });

    connect(analyse_, &QPushButton::clicked, this, &EvaluationPage::evaluationRequested);
    connect(save_, &QPushButton::clicked, this, &EvaluationPage::SaveReport);
    connect(print_, &QPushButton::clicked, this, &EvaluationPage::PrintReport);
    // This runs last, after the layouts have placed every line edit on the page, the date boxes
    // included. A box added later would not answer Enter.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, this, &EvaluationPage::evaluationRequested);
}

QTextEdit* EvaluationPage::ReportBox() const { return report_; }

std::string EvaluationPage::Surname() const { return surname_->text().toStdString(); }

std::string EvaluationPage::GivenName() const { return givenName_->text().toStdString(); }

velorin::Sex EvaluationPage::ChildSex() const { return SexIn(sex_); }

BirthDateTexts EvaluationPage::BirthDate() const { return birthDate_->Texts(); }

void EvaluationPage::ShowName(const NameOrigin& name) {
    surname_->setText(QString::fromStdString(name.surname));
    givenName_->setText(QString::fromStdString(name.givenName));
    birthDate_->SetTexts(TextsOf(name.birthDate));
}

void EvaluationPage::SetSex(velorin::Sex sex) { sex_->setCurrentText(QString::fromUtf8(SexText(sex))); }

void EvaluationPage::MarkWrong(TypedBox box) {
    switch (box) {
        case TypedBox::Surname: MarkWrongInput(surname_); break;
        case TypedBox::GivenName: MarkWrongInput(givenName_); break;
        // A date error is marked on the year box, since that is the only box DateBoxes hands out.
        case TypedBox::BirthDate: MarkWrongInput(birthDate_->YearBox()); break;
    }
}

void EvaluationPage::ShowReport(const printout::ReportContent& content) {
    report_->ShowLines(content.lines);
    chart_->SetCounts(content.elementCounts);
    // The content is kept so that a later save or print gives out the report as it was shown.
    shown_ = content;
    for (QPushButton* button : {save_, print_}) button->setEnabled(true);
}

void EvaluationPage::SaveReport() {
    if (!shown_) return;
    const printout::ReportContent& content = *shown_;
    ExportToChosenFile(desktop_, this, QStringLiteral("保存报告"),
                       QString::fromStdString(content.name) + QStringLiteral("的评测报告.pdf"),
                       QStringLiteral("PDF 文件 (*.pdf);;HTML 网页 (*.html *.htm)"), [&content](const QString& path) {
                           // The chosen file's suffix decides the format, in any case. For
                           // example, "a.HTM" gives HTML, while "a.txt", or a name with no suffix,
                           // gives PDF.
                           const QString suffix = QFileInfo(path).suffix().toLower();
                           return suffix == "html" || suffix == "htm" ? printout::SaveReportHtml(path, content)
                                                                      : printout::SaveReportPdf(path, content);
                       });
}

void EvaluationPage::PrintReport() {
    if (!shown_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(shown_->name));
    // If the printer dialog is cancelled, nothing is printed.
    if (!desktop_.ChoosePrinter(this, printer)) return;
    // Printed into a PDF file, the report is saved as the save button saves
    // it, on the pages chosen: written in one safe step, its text copying out
    // as it reads.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        if (const std::optional<QString> failure =
                printout::SaveReportPdf(printer.outputFileName(), *shown_, printer.pageLayout())) {
            // A failed save shows its message with no icon and nothing else.
            desktop_.ShowMessage(this, *failure, MessageIcon::None);
        }
        return;
    }
    // Any other printer, or PDF output without a file name, gets the report through
    // printout::PrintReport with the settings chosen in the dialog.
    printout::PrintReport(*shown_, printer);
}

}  // namespace velorin::ui
