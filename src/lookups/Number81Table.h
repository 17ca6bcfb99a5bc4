#pragma once
// The 81-number table: for each number 1..81 its title, luck grade and the
// texts on career, family, health and meaning. Rows are carried as one text,
// rows joined by "*******", fields by "---"; the build writes them as an
// array (tools/write_text_tables.py).
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace velorin {

class Number81Table {
public:
    using Row = std::array<std::string_view, 6>;  // title, grade, 基业, 家庭, 健康, 含义
    enum Column { Title = 0, Grade = 1, Career = 2, Family = 3, Health = 4, Meaning = 5 };

    // The rows of a text, as views into it: the text must outlive the table.
    explicit Number81Table(std::string_view text);
    explicit Number81Table(std::span<const Row> rows) : rows_(rows) {}
    // A copy's rows would point into the rows this one read.
    Number81Table(const Number81Table&) = delete;
    Number81Table& operator=(const Number81Table&) = delete;

    // The table the program carries, written at build time.
    static const Number81Table& Carried();

    // The six cells of number n; six empty texts for a number outside 1..81.
    const Row& Cells(int number) const;
    std::string_view GradeOf(int number) const { return Cells(number)[Grade]; }
    int Count() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<Row> read_;  // the rows read from a text
    std::span<const Row> rows_;
};

namespace number81 {

// The rows of data/Number81Table.txt.
extern const std::span<const Number81Table::Row> kCarried;

}  // namespace number81

}  // namespace velorin
