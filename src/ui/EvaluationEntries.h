#pragma once
// What the ways into the evaluation report hand to it: the button "开始分析"
// for a name typed on the evaluation page, and a double-click on a row of the
// result or candidate list for a generated name, which the row remembers.
#include <optional>
#include <string>
#include <string_view>

#include "numerology/NameOrigin.h"

namespace velorin::ui {

// The texts of a page's birth-date boxes, as typed.
struct BirthDateTexts {
    std::string year, month, day, hour, minute;
    friend bool operator==(const BirthDateTexts&, const BirthDateTexts&) = default;
};

// The numbers in the boxes (a box without digits reads 0).
BirthDate BirthDateOf(const BirthDateTexts& texts);

// The boxes' texts of a date.
BirthDateTexts TextsOf(const BirthDate& date);

// The name typed on the evaluation page, or why there is none (the message
// of the name check or the birth-date message) and which box is wrong.
// Blanks typed around a name are not part of it.
enum class TypedBox { Surname, GivenName, BirthDate };
struct TypedName {
    std::optional<NameOrigin> name;
    std::string_view message;
    TypedBox wrongBox = TypedBox::Surname;
};
TypedName TypedNameOf(std::string_view surname, std::string_view givenName, const BirthDateTexts& date);

}  // namespace velorin::ui
