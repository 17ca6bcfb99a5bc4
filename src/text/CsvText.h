#pragma once
// Rows of cells as a CSV file for spreadsheet programs: UTF-8 with a
// byte-order mark (without it they read the file in the local code page),
// cells separated by commas, rows ending "\r\n"; a cell holding a comma, a
// quote or a line break is quoted, its quotes doubled. A cell that starts
// like a formula (= + - @) starts with an apostrophe, so that a spreadsheet
// shows it as text instead of running it.
#include <string>
#include <vector>

namespace velorin::text {

std::string CsvText(const std::vector<std::vector<std::string>>& rows);

}  // namespace velorin::text
