#pragma once
// The page "宝宝取名": the inputs of a generation run, the result and
// candidate lists, the candidate buttons and the side buttons that open
// reference pages on the web.
//
// A run happens inside the click on the start button, on the window's one
// thread: after every name the page lets the window handle its pending
// events, so the user can stop the run, change inputs or double-click rows
// while it goes on.
#include <QWidget>

#include <optional>

#include "generation/GenerationRun.h"
#include "ui/DateBoxes.h"
#include "ui/EvaluationEntries.h"
#include "ui/RepaintLimiter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace velorin::ui {

struct SharedState;
class Desktop;
class NameList;

class GenerationPage : public QWidget, private GenerationControls {
    Q_OBJECT
public:
    GenerationPage(SharedState& state, Desktop& desktop, QWidget* parent = nullptr);

    // The birth-date boxes 编辑框7, 8, 9, 11 and 10 as typed.
    BirthDateTexts BirthDate() const;
    NameList* ResultList() const { return results_; }
    NameList* CandidateList() const { return candidates_; }
    // How many names the latest run has listed, and why it ended; the
    // window shows it under its pages.
    QProgressBar* Progress() const { return progress_; }
    std::string Sex() const;
    bool Running() const;
    // Stops a run, as the stop button does.
    void StopRun() { Stop(); }
    // What the latest run skipped of its library; the window shows it beside
    // the progress.
    QLabel* LibraryNotice() const { return libraryNotice_; }

private:
    void RunGeneration();
    void RankAll();
    // The checks and preparations of a click on the start or rank button,
    // with their messages shown; nothing when the click ends there.
    std::optional<PreparedRun> PrepareRun();
    GenerationRequest ReadRequest() const;
    void Stop();
    void CopyCandidates();
    QWidget* BuildSideButtons();
    // Opens the page in the browser, or shows its address when none opens.
    void OpenWebPage(const QUrl& address);

    NameSettings CurrentSettings() override;
    void ListName(const ListedName& name) override;
    bool StopRequested() override;
    void ProcessPendingEvents(int namesListed) override;
    void ShowProgress(int namesListed);

    SharedState& state_;
    Desktop& desktop_;
    std::optional<RepaintLimiter> runDrawing_;
    // The sex of the latest run, which its rows were made for.
    std::string runSex_;
    QLineEdit* surname_;
    QComboBox* sex_;
    QComboBox* givenLength_;
    QComboBox* pool_;
    QComboBox* book_;  // 组合框_典籍, for names taken from the classics
    QCheckBox* fixedTicked_;
    QComboBox* fixedPosition_;
    QLineEdit* fixedCharacter_;
    QPushButton* start_;
    QPushButton* rank_;
    QPushButton* stop_;
    std::optional<DateBoxes> birthDate_;
    QCheckBox* sourcedOnly_;
    QCheckBox* avoidAmiss_;
    QCheckBox* favourableOnly_;
    QCheckBox* candidateTicked_;
    QSpinBox* threshold_;
    NameList* results_;
    NameList* candidates_;
    QProgressBar* progress_;
    QLabel* libraryNotice_;
};

}  // namespace velorin::ui
