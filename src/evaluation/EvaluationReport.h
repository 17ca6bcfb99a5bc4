#pragma once
// The evaluation report of a name as typed values, in sections: the name and
// its forms, the birth chart, the sound, the characters, the five grids with
// their 81-number entries, the three talents, the star sign and the score.
// It holds no display text: ReportLines.h writes the coloured lines of the
// window, the command line and the saved page from it. Its score is the
// name's score (the same as in the lists and on the command line); its chart
// and star sign come from the name's birth date.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birthchart/BirthChart.h"
#include "birthchart/Calendar.h"
#include "evaluation/SoundCheck.h"
#include "evaluation/StarSign.h"
#include "evaluation/GridEntries.h"
#include "numerology/Element.h"
#include "numerology/NameOrigin.h"
#include "numerology/NameScore.h"

namespace velorin {

struct NameSection {
    std::string surname, givenName;
    std::string writtenSurname;     // as the family writes it (the surname table's form)
    std::string traditionalGiven;   // the given name in traditional characters
    std::string_view lexiconMeaning;  // what the name lexicon says the given name means; empty when it lacks it
};

struct ChartSection {
    BirthChart chart;
    std::optional<LunarDate> lunarDate;  // none outside the calendar's range
    std::string_view zodiac;             // "虎"; empty outside the calendar's range
    std::optional<FavourableFit> favourableFit;  // of the given name's elements; none without a day master
};

struct CharacterFacts {
    std::string character;
    std::string reading;              // as names read it (长 cháng); empty when unknown
    int strokes = 0;                  // the count the report prints; 0 when unknown
    std::optional<Element> element;   // by pronunciation
    std::string_view meaning;         // empty when the name-character knowledge lacks it
    std::optional<int> standardLevel;  // its level in the 通用规范汉字表; none outside it
};

// Written for given names of one or two characters only.
struct CharactersSection {
    std::string surnameReading;                         // as the family reads it ("ōuyáng")
    std::vector<int> surnameStrokes;        // of each surname character, as the family writes it
    std::vector<std::optional<Element>> surnameElements;  // of each surname character by its reading
    std::vector<CharacterFacts> given;
};

struct StarSignSection {
    int month = 0, day = 0;
    const StarSignRow* sign = nullptr;  // null for a day no sign holds
};

struct EvaluationReport {
    NameSection name;
    ChartSection chart;
    SoundCheck sound;  // readings and tones, warnings, sources (a name taken from a line quotes it first)
    std::optional<CharactersSection> characters;
    GridEntries grids;  // the numbers are those of score.grids
    Talents talents;
    StarSignSection starSign;
    NameScore score;
};

EvaluationReport BuildEvaluationReport(const NameOrigin& name);

}  // namespace velorin
