// A kept name through its CSV file and back: surname, given name, sex, the
// year, month, day and hour boxes, then the note (the rest of the input, line
// breaks and all). A CSV reader gets back every cell as the table shows it,
// a cell that starts like a formula behind an apostrophe.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "favourites/FavouriteColumns.h"
#include "text/CsvText.h"
#include "text/Utf8Text.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reads CSV as spreadsheet programs do (RFC 4180): quoted cells may hold
// commas, doubled quotes and line breaks; rows end in "\r\n".
Rows ReadCsv(std::string_view csv) {
    Rows rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c != '"') cell += c;
            else if (i + 1 < csv.size() && csv[i + 1] == '"') cell += '"', ++i;
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

std::string AsText(const std::string& cell) {
    return !cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos ? "'" + cell : cell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    Favourite favourite;
    favourite.name.surname = input.Text(0);
    favourite.name.givenName = input.Text(1);
    favourite.name.givenCount = static_cast<int>(text::Length(favourite.name.givenName));
    favourite.sex = input.Text(2).empty() ? Sex::Boy : Sex::Girl;
    favourite.name.birthDate = input.DateBoxes(3);
    favourite.note = input.Rest(7);
    favourite.addedAt = "2026-12-12T06:00:00Z";

    const Rows rows = FavouriteRows({favourite});
    const std::string csv = text::CsvText(rows);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    fuzz::Expect(csv.starts_with(kByteOrderMark));
    Rows expected = rows;
    for (auto& row : expected)
        for (std::string& cell : row) cell = AsText(cell);
    fuzz::Expect(ReadCsv(std::string_view(csv).substr(kByteOrderMark.size())) == expected);
    return 0;
}
