#pragma once
// The page "宝宝取名": the inputs of a generation run, the result and
// candidate lists, the candidate buttons and the side buttons that open
// reference pages on the web.
//
// A run goes on after the click on the start button, on the window's one
// thread, a batch of names each time a timer fires: each batch is listed at
// once and the window handles its events between batches, so the user can
// stop the run, change inputs or double-click rows while it goes on. The
// lists and the progress bar are drawn a few times a second during a run,
// not after every batch: drawing them costs more than making and listing a batch.
#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "generation/GenerationRun.h"
#include "ui/DateBoxes.h"
#include "ui/EvaluationEntries.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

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
    velorin::Sex ChildSex() const;
    bool Running() const { return running_ != nullptr; }
    // Stops a run at once, as the stop button does.
    void StopRun() { Stop(); }
    // What the latest run skipped of its library; the window shows it beside
    // the progress.
    QLabel* LibraryNotice() const { return libraryNotice_; }

signals:
    // A run has ended and the page shows how.
    void runEnded();

private:
    // A run going on: what it was started with and how far it got.
    struct RunGoingOn {
        explicit RunGoingOn(PreparedRun prepared) : run(std::move(prepared)), progress(run) {}
        PreparedRun run;
        RunInProgress progress;
    };

    void RunGeneration();
    // Makes and lists the next batch of names of the run going on.
    void MakeBatch();
    // Lists the names of the batch just made, each list laid out once.
    void ListBatch();
    void EndRun(GenerationEnd end);
    void RankAll();
    // The checks and preparations of a click on the start or rank button,
    // with their messages shown; nothing when the click ends there.
    std::optional<PreparedRun> PrepareRun();
    // The box a refused start is about, marked in the window; none for a
    // problem of the library, of the pool or of memory.
    QWidget* BoxOf(StartProblem problem) const;
    GenerationRequest ReadRequest() const;
    void Stop();
    void CopyCandidates();
    QWidget* BuildSideButtons();
    // Opens the page in the browser, or shows its address when none opens.
    void OpenWebPage(const QUrl& address);

    // The inputs as the boxes show them.
    NameSettings ReadSettings() const;
    NameSettings CurrentSettings() override { return batchSettings_; }
    void ListName(const ListedName& name) override { batch_.push_back(name); }
    // A stop ends the run between batches, when the page hears of it.
    bool StopRequested() override { return false; }
    void ShowProgress(int namesListed);
    // Keeps the lists and the progress bar from being drawn, or lets them be
    // drawn as they now stand.
    void HoldDrawing(bool held);

    SharedState& state_;
    Desktop& desktop_;
    std::unique_ptr<RunGoingOn> running_;  // none between runs
    QTimer* batchTimer_;                // fires while a run goes on
    QElapsedTimer sinceDrawn_;          // since the lists were last let be drawn during the run
    NameSettings batchSettings_;        // the inputs when the batch began
    std::vector<ListedName> batch_;     // made, not yet listed
    // The sex of the latest run, which its rows were made for.
    velorin::Sex runSex_ = velorin::Sex::Boy;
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
