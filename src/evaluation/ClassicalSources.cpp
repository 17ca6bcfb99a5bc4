#include "evaluation/ClassicalSources.h"

#include "embedded/ClassicalSourceIndex.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

enum class Block { None, Works, Lines, Keys };

// Splits "left<TAB>right"; false when there is no tab.
bool SplitAtTab(std::string_view line, std::string_view& left, std::string_view& right) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    left = line.substr(0, tab);
    right = line.substr(tab + 1);
    return true;
}

}  // namespace

ClassicalSourceIndex::ClassicalSourceIndex(std::string_view text) {
    Block block = Block::None;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line == "[篇目]")
            block = Block::Works;
        else if (line == "[诗句]")
            block = Block::Lines;
        else if (line == "[出处]")
            block = Block::Keys;
        std::string_view left, right;
        if (line.starts_with('#') || !SplitAtTab(line, left, right)) continue;
        switch (block) {
            case Block::Works: works_.push_back({left, right}); break;
            case Block::Lines: lines_.push_back({static_cast<std::size_t>(text::TextToInteger(left)), right}); break;
            case Block::Keys:
                keys_.emplace(left, right);
                if (text::Length(left) == 2) AddPair(left);
                break;
            case Block::None: break;
        }
    }
}

void ClassicalSourceIndex::AddPair(std::string_view pair) {
    pairs_.push_back(pair);
    const std::size_t firstSize = text::CharacterSize(static_cast<unsigned char>(pair.front()));
    std::array<std::size_t, 2> numbers{};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string_view character = i == 0 ? pair.substr(0, firstSize) : pair.substr(firstSize);
        auto [entry, added] = pairCharacterNumbers_.emplace(character, pairCharacters_.size());
        if (added) pairCharacters_.push_back(character);
        numbers[i] = entry->second;
    }
    numberedPairs_.push_back(numbers);
}

std::vector<std::array<std::string_view, 2>> ClassicalSourceIndex::PairsAmong(
    const std::vector<std::string_view>& characters) const {
    std::vector<bool> among(pairCharacters_.size());
    for (std::string_view character : characters) {
        auto entry = pairCharacterNumbers_.find(character);
        if (entry != pairCharacterNumbers_.end()) among[entry->second] = true;
    }
    std::vector<std::array<std::string_view, 2>> pairs;
    for (const auto& [first, second] : numberedPairs_) {
        if (among[first] && among[second]) pairs.push_back({pairCharacters_[first], pairCharacters_[second]});
    }
    return pairs;
}

std::vector<ClassicalSource> ClassicalSourceIndex::SourcesOf(std::string_view key) const {
    std::vector<ClassicalSource> sources;
    auto entry = keys_.find(key);
    if (entry == keys_.end()) return sources;
    for (const std::string& number : text::Split(entry->second, " ")) {
        const auto lineNumber = static_cast<std::size_t>(text::TextToInteger(number));
        if (number.empty() || lineNumber >= lines_.size() || lines_[lineNumber].work >= works_.size()) continue;
        const Line& line = lines_[lineNumber];
        const Work& work = works_[line.work];
        sources.push_back({line.text, work.author, work.title});
    }
    return sources;
}

const ClassicalSourceIndex& CarriedSourceIndex() {
    static const ClassicalSourceIndex index(embedded::ClassicalSourceIndex());
    return index;
}

std::vector<ClassicalSource> GivenNameSources(std::string_view givenName, const ClassicalSourceIndex& index) {
    const std::vector<std::string> characters = text::Characters(givenName);
    if (characters.size() == 1 || characters.size() == 2) return index.SourcesOf(givenName);
    if (characters.size() != 3) return {};
    std::vector<ClassicalSource> sources = index.SourcesOf(characters[0] + characters[1]);
    return sources.empty() ? index.SourcesOf(characters[1] + characters[2]) : sources;
}

}  // namespace velorin
