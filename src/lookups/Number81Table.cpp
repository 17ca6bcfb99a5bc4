/*
 * Splits a text into rows of six views kept in read_, or takes ready rows as a span. Either way,
 * every lookup reads the span rows_.
 */
#include "lookups/Number81Table.h"

#include "text/Utf8Text.h"

namespace velorin {

namespace {

// The pieces between separators, as views into the text; like text::Split,
// no piece after a separator that ends the text.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

}  // namespace

Number81Table::Number81Table(std::string_view text) {
    for (std::string_view line : Pieces(text, "*******")) {
        const std::vector<std::string_view> fields = Pieces(line, "---");
        Row row;
        // Fields beyond six are dropped and missing ones stay empty.
        for (std::size_t i = 0; i < row.size() && i < fields.size(); ++i) row[i] = fields[i];
        read_.push_back(row);
    }
    // The span is taken only after the last push_back, which may move read_'s storage.
    rows_ = read_;
}

const Number81Table& Number81Table::Carried() {
    static const Number81Table table(number81::kCarried);
    return table;
}

const Number81Table::Row& Number81Table::Cells(int number) const {
    static constexpr Row kEmpty{};
    // Numbers start at 1, so 81 reads rows_[80]. Count follows the rows actually held.
    if (number < 1 || number > Count()) return kEmpty;
    return rows_[static_cast<std::size_t>(number - 1)];
}

}  // namespace velorin
