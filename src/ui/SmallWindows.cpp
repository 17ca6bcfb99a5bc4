/*
 * Opens each small window modally; the newly built dialog is destroyed when exec returns and its
 * temporary owner goes out of scope.
 */
#include "ui/SmallWindows.h"

namespace velorin::ui {

void OpenElementQueryWindow(QWidget* parent) { CreateElementQueryWindow(parent)->exec(); }
void OpenStarSignWindow(QWidget* parent) { CreateStarSignWindow(parent)->exec(); }
void OpenBirthChartWindow(QWidget* parent, const BirthDateTexts& moment) {
    CreateBirthChartWindow(parent, moment)->exec();
}

}  // namespace velorin::ui
