/*
 * Builds the grid-explanation section of the report. Each GridEntry gives a red introduction,
 * chosen by its grid, and a blue paragraph built from its 81-number row. GridExplanations joins
 * these pairs in the order of the entries it is given.
 */
#include "evaluation/GridExplanation.h"

#include <string_view>

namespace velorin {

namespace {

// By ExplainedGrid.
constexpr std::array<std::string_view, 5> kIntroductions{
    "天格：乃祖先留下来的，其数理对人影响不大。\r\n\r\n",
    "人格：又称主运，是整个姓名的中心点，人一生的命运，均由此人格推断。\r\n\r\n",
    "地格：由名字全部笔画数构成，称为前运，主管人中年以前的活动力。\r\n\r\n",
    "总格：主中年至晚年的命运，又称后运。\r\n\r\n",
    "外格：主管命运之灵力。\r\n\r\n",
};

// The meaning text follows "含义" without a colon; the texts are copied as
// stored.
std::string Paragraph(const Number81Table::Row& cells) {
    std::string paragraph(cells[Number81Table::Title]);
    // Labels and columns alternate, so the paragraph reads
    // Title(Grade)\r\n基业：…\r\n家庭：…\r\n健康：…\r\n含义…. A row of empty cells still gives all the
    // labels.
    for (auto [label, column] : {std::pair{"(", Number81Table::Grade}, {")\r\n基业：", Number81Table::Career},
                                 {"\r\n家庭：", Number81Table::Family}, {"\r\n健康：", Number81Table::Health},
                                 {"\r\n含义", Number81Table::Meaning}}) {
        paragraph += label;
        paragraph += cells[column];
    }
    return paragraph + "\r\n\r\n";
}

}  // namespace

std::array<ColouredLine, 2> GridExplanation(const GridEntry& entry) {
    // The cast indexes kIntroductions by the enum's position, so the array must keep the order of
    // ExplainedGrid.
    return {ColouredLine{std::string(kIntroductions[static_cast<std::size_t>(entry.grid)]), kRed},
            ColouredLine{Paragraph(entry.texts), kBlue}};
}

std::vector<ColouredLine> GridExplanations(const GridEntries& entries) {
    std::vector<ColouredLine> lines;
    for (const GridEntry& entry : entries) {
        for (ColouredLine& line : GridExplanation(entry)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace velorin
