#include "generation/StartRefusalText.h"

#include <string_view>

#include "generation/CharacterLibrary.h"
#include "text/IntegerText.h"

namespace velorin {

namespace {

// The message for a run asked to keep names matching the 喜用神 of a birth
// date the calendar has no pillars for.
constexpr std::string_view kNoFavourableMessage = "出生日期超出历法范围，无法按喜用神筛选";

std::string FileLine(std::string_view path) { return "文件：" + std::string(path); }

// "字库男为空 无法生成", then on a line of its own the file it is about, or
// where a library found nowhere was looked for.
std::string LibraryText(const StartRefusal& refusal, std::string_view problem) {
    std::string where;
    if (!refusal.libraryFile.empty()) {
        where = FileLine(refusal.libraryFile);
    } else {
        where = "已查找：";
        for (std::size_t i = 0; i < refusal.searched.size(); ++i) where += (i > 0 ? "、" : "") + refusal.searched[i];
    }
    return std::string(refusal.child == SuitedSex::Boy ? "字库男" : "字库女") + std::string(problem) + " 无法生成\n" +
           where;
}

// "字库文件过大 无法生成", then the file and the largest size read.
std::string TooLargeText(std::string_view path) {
    constexpr long long kLimitMegabytes = static_cast<long long>(kLargestLibraryFile / kBytesPerMegabyte);
    return "字库文件过大 无法生成\n" + FileLine(path) + "（超过 " + text::IntegerText(kLimitMegabytes) + " MB）";
}

std::string PoolName(NamePool pool) { return pool == NamePool::Classics ? "典籍名句" : "精选名字"; }

}  // namespace

std::string StartRefusalText(const StartRefusal& refusal) {
    switch (refusal.problem) {
        case StartProblem::FixedCharacter:
        case StartProblem::Surname:
        case StartProblem::BirthDate: return std::string(refusal.inputMessage);
        case StartProblem::NoChartForFavourable: return std::string(kNoFavourableMessage);
        case StartProblem::OutOfMemory: return "内存不足 无法生成";
        case StartProblem::LibraryTooLarge: return TooLargeText(refusal.libraryFile);
        case StartProblem::LibraryMissing: return LibraryText(refusal, "不存在");
        case StartProblem::LibraryUnreadable: return LibraryText(refusal, "无法读取");
        case StartProblem::LibraryEmpty: return LibraryText(refusal, "为空");
        case StartProblem::LibraryWithoutSources: return LibraryText(refusal, "中没有带出处的字");
        case StartProblem::PoolEmpty: return PoolName(refusal.pool) + "中没有合适的名字 无法生成";
        case StartProblem::PoolWithoutSources: return PoolName(refusal.pool) + "中没有带出处的名字 无法生成";
        case StartProblem::NoNameOfGivenCount:
            return PoolName(refusal.pool) + "中没有 " + text::IntegerText(refusal.givenCount) + " 个字的名 无法生成";
        case StartProblem::NoNameWithFixedCharacter:
            return PoolName(refusal.pool) + "中没有第 " + text::IntegerText(refusal.fixedPosition) + " 个字是辈分字“" +
                   refusal.fixedCharacter + "”的名字 无法生成";
    }
    return {};
}

std::string SkippedLinesText(int skippedLines) {
    if (skippedLines <= 0) return {};
    return "字库中有 " + text::IntegerText(skippedLines) + " 行无法识别，已跳过";
}

}  // namespace velorin
