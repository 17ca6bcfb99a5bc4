#pragma once
// The rich edit box 超级编辑框1 that shows the report. Ctrl+wheel and
// Ctrl+= / Ctrl+- enlarge and shrink its text, and the size stays for the
// next report; its context menu can keep the name among the favourites.
#include <QTextEdit>

#include <vector>

#include "evaluation/ColouredLine.h"

namespace velorin::ui {

class ReportView : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);

    // Shows the lines in their colours from the first, at the current zoom.
    void ShowLines(const std::vector<ColouredLine>& lines);

    // Steps of one point up (positive) or down from the report's 9 pt.
    int ZoomSteps() const { return zoomSteps_; }
    void ZoomBy(int steps);

    // Added to the context menu after the box's own entries.
    void AddContextAction(QAction* action) { contextActions_.push_back(action); }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ApplyZoom();

    int zoomSteps_ = 0;
    std::vector<QAction*> contextActions_;
};

}  // namespace velorin::ui
