#include "ui/ReportView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>
#include <QWheelEvent>

#include <algorithm>

#include "ui/ColouredText.h"

namespace velorin::ui {

namespace {

// The report's own size and how far it may shrink and grow.
constexpr int kReportPointSize = 9;
constexpr int kMinimumZoomSteps = -4;
constexpr int kMaximumZoomSteps = 27;

}  // namespace

ReportView::ReportView(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("超级编辑框1"));
    setReadOnly(true);
}

void ReportView::ShowLines(const std::vector<ColouredLine>& lines) {
    ShowColouredLines(this, lines);
    if (zoomSteps_ != 0) ApplyZoom();
}

void ReportView::ZoomBy(int steps) {
    const int zoomed = std::clamp(zoomSteps_ + steps, kMinimumZoomSteps, kMaximumZoomSteps);
    if (zoomed == zoomSteps_) return;
    zoomSteps_ = zoomed;
    ApplyZoom();
}

// Every line of the report carries its own 9 pt, so the box's own zoom,
// which changes only the default size, would not reach them.
void ReportView::ApplyZoom() {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(kReportPointSize + zoomSteps_);
    all.mergeCharFormat(size);
}

void ReportView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0) ZoomBy(steps);
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QPointer<QMenu> menu = createStandardContextMenu(event->pos());
    if (!contextActions_.empty()) menu->addSeparator();
    for (QAction* action : contextActions_) menu->addAction(action);
    menu->exec(event->globalPos());
    delete menu;
}

}  // namespace velorin::ui
