/*
 * Builds the CSV text row by row, escaping each cell through CsvCell.
 */
#include "text/CsvText.h"

#include <string_view>

namespace velorin::text {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a spreadsheet program would take for the start of a formula.
constexpr std::string_view kFormulaStarts = "=+-@";

std::string CsvCell(const std::string& text) {
    // The apostrophe goes on before the quoting check, so "-a,b" becomes "\"'-a,b\"".
    const std::string cell = !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos ? "'" + text : text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        // Each quote is doubled: a"b becomes "a""b" inside the surrounding quotes.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
    // The byte-order mark is written even for no rows; an empty row adds only "\r\n".
    std::string csv(kByteOrderMark);
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) csv += ',';
            csv += CsvCell(row[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace velorin::text
