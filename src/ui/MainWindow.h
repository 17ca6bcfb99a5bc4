#pragma once
// The program's main window: the vertical toolbar that chooses a page or
// opens a small window, and the five pages of 选择夹1.
#include <QMainWindow>

#include "numerology/NameOrigin.h"

class QActionGroup;
class QTabWidget;

namespace velorin::ui {

struct SharedState;
class Desktop;
class EvaluationPage;
class GenerationPage;
class NameList;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SharedState& state, Desktop& desktop, QWidget* parent = nullptr);

private:
    void BuildToolbar();
    void OnToolbarButton(int index);
    void EvaluateTypedName();
    void EvaluateRow(const NameList& list, int row);
    void ShowReport(const NameOrigin& name);

    SharedState& state_;
    Desktop& desktop_;
    QActionGroup* toolbarButtons_;
    QTabWidget* pages_;
    GenerationPage* generationPage_;
    EvaluationPage* evaluationPage_;
};

}  // namespace velorin::ui
