// velorin-cli char TEXT [--json]: the strokes, element, traditional form and
// reading of each character of a text; the JSON adds what the name-character
// knowledge says of it (meaning, sex, level, readings).
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/CommandRegistry.h"
#include "cli/JsonOutput.h"
#include "evaluation/NameSound.h"
#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

struct CharOptions {
    std::string text;
    bool json = false;
};

// Meaning and sex are null for a character the knowledge lacks, level for
// one outside the 通用规范汉字表; readings are then empty.
nlohmann::json DescribeCharacter(const std::string& character) {
    const CharacterKnowledge* knowledge = KnowledgeOf(character);
    const std::optional<int> level = StandardLevel(character);
    return {{"char", character},
            {"grid", GridStrokeCount(character)},
            {"kangxi", KangxiStrokeCount(character)},
            {"fallback", FallbackStrokeCount(character)},
            {"element", ElementNameOrEmpty(PronunciationElement(character))},
            {"traditional", ToTraditional(character)},
            {"pinyin", NameSoundText(character)},
            {"meaning", knowledge ? nlohmann::json(knowledge->meaning) : nlohmann::json()},
            {"sex", knowledge ? nlohmann::json(SuitedSexText(knowledge->sex)) : nlohmann::json()},
            {"level", level ? nlohmann::json(*level) : nlohmann::json()},
            {"readings", knowledge ? nlohmann::json(knowledge->readings) : nlohmann::json::array()}};
}

// "char=张 grid=11 kangxi=11 fallback=7 element=火 traditional=張 pinyin=zhāng"
std::string PlainLine(const nlohmann::json& description) {
    std::string line;
    for (const char* key : {"char", "grid", "kangxi", "fallback", "element", "traditional", "pinyin"}) {
        const nlohmann::json& value = description[key];
        line += (line.empty() ? "" : " ") + std::string(key) + "=" +
                (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return line;
}

int DescribeCharacters(const CharOptions& options) {
    if (options.text.empty()) {
        std::cerr << "请输入要查询的汉字\n";
        return 1;
    }
    for (const std::string& character : text::Characters(options.text)) {
        nlohmann::json description = DescribeCharacter(character);
        if (options.json) {
            PrintJsonLine(description);
        } else {
            std::cout << PlainLine(description) << '\n';
        }
    }
    return 0;
}

const CommandRegistration kChar([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<CharOptions>();
    CLI::App* command =
        app.add_subcommand("char", "查字：每个字的笔画、五行、繁体与拼音");
    command->add_option("TEXT", options->text, "一个或多个汉字")->required();
    command->add_flag("--json", options->json, "每个字输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = DescribeCharacters(*options); });
});

}  // namespace
}  // namespace velorin::cli
