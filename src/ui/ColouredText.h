#pragma once
// Coloured text in a rich edit box, the way the report and the birth-chart
// window write their lines.
#include <QColor>
#include <QTextEdit>

#include <string>
#include <vector>

#include "evaluation/ColouredLine.h"

namespace velorin::ui {

QColor ColourOf(Rgb colour);

// Appends a text at the end of a rich edit box in 宋体 9 pt, in the colour;
// its "\r\n" become line breaks.
void AppendColouredText(QTextEdit* box, const std::string& text, Rgb colour);

// Replaces the box's content by the lines, shown from the first.
void ShowColouredLines(QTextEdit* box, const std::vector<ColouredLine>& lines);

}  // namespace velorin::ui
