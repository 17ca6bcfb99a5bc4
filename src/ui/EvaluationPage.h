#pragma once
// The page "姓名评测": the name and birth date to evaluate, the button that
// starts the evaluation, the rich edit box that shows the report with the
// chart of the birth chart's elements beside it, and the buttons that save
// and print the report.
#include <QWidget>

#include <optional>
#include <string>

#include "lookups/Sex.h"
#include "printout/ReportDocument.h"
#include "ui/DateBoxes.h"
#include "ui/EvaluationEntries.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace velorin::ui {

class Desktop;
class ElementChartView;
class ReportView;

class EvaluationPage : public QWidget {
    Q_OBJECT
public:
    explicit EvaluationPage(Desktop& desktop, QWidget* parent = nullptr);

    QTextEdit* ReportBox() const;
    ReportView* Report() const { return report_; }

    std::string Surname() const;
    std::string GivenName() const;
    velorin::Sex ChildSex() const;
    // The birth-date boxes 编辑框2, 3, 5, 12 and 13.
    BirthDateTexts BirthDate() const;
    // Fills the name and date boxes with the name the report is about.
    void ShowName(const NameOrigin& name);
    void SetSex(velorin::Sex sex);
    // Marks the box whose input was refused and puts the focus there.
    void MarkWrong(TypedBox box);

    // Shows the report and its chart; they are what 保存报告 and 打印 give out.
    void ShowReport(const printout::ReportContent& content);

    void SaveReport();
    void PrintReport();

signals:
    // The button "开始分析" was clicked, or Enter pressed in a box of the page.
    void evaluationRequested();
    // "加入收藏" was chosen in the report's context menu or with Ctrl+D.
    void favouriteRequested();

private:
    Desktop& desktop_;
    QLineEdit* surname_;
    QLineEdit* givenName_;
    QComboBox* sex_;
    std::optional<DateBoxes> birthDate_;
    QPushButton* analyse_;
    QPushButton* save_;
    QPushButton* print_;
    ReportView* report_;
    ElementChartView* chart_;
    std::optional<printout::ReportContent> shown_;
};

}  // namespace velorin::ui
