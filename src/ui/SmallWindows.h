#pragma once
// The three small windows that the toolbar opens as modal dialogs. Each
// opening builds a new window; these build it without showing it.
#include <QDialog>

#include <memory>

#include "ui/EvaluationEntries.h"

namespace velorin::ui {

std::unique_ptr<QDialog> CreateElementQueryWindow(QWidget* parent);
std::unique_ptr<QDialog> CreateStarSignWindow(QWidget* parent);
// The chart of the moment in `moment`, under boxes of its own that chart any other.
std::unique_ptr<QDialog> CreateBirthChartWindow(QWidget* parent, const BirthDateTexts& moment);

}  // namespace velorin::ui
