/*
 * Converts between the texts in the birth-date boxes and BirthDate numbers. It also turns what was
 * typed on the evaluation page into either a NameOrigin or the first problem found, together with
 * the box to mark.
 */
#include "ui/EvaluationEntries.h"

#include "lookups/NameInput.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin::ui {

BirthDate BirthDateOf(const BirthDateTexts& texts) {
    using text::TextToInteger;
    return {TextToInteger(texts.year), TextToInteger(texts.month), TextToInteger(texts.day), TextToInteger(texts.hour),
            TextToInteger(texts.minute)};
}

BirthDateTexts TextsOf(const BirthDate& date) {
    using text::IntegerText;
    return {IntegerText(date.year), IntegerText(date.month), IntegerText(date.day), IntegerText(date.hour),
            IntegerText(date.minute)};
}

TypedName TypedNameOf(std::string_view surname, std::string_view givenName, const BirthDateTexts& date) {
    NameOrigin name;
    name.surname = text::TrimBlanks(surname);
    name.givenName = text::TrimBlanks(givenName);
    name.birthDate = BirthDateOf(date);
    // The checks run in order: surname, then given name, then date. The first problem wins, so a
    // wrong surname hides any date error. The date is parsed before any check so that
    // BirthDateProblem sees the numbers.
    if (const std::string_view problem = SurnameProblem(name.surname); !problem.empty())
        return {std::nullopt, problem, TypedBox::Surname};
    if (const std::string_view problem = GivenNameProblem(name.givenName); !problem.empty())
        return {std::nullopt, problem, TypedBox::GivenName};
    if (const std::string_view problem = BirthDateProblem(name.birthDate); !problem.empty())
        return {std::nullopt, problem, TypedBox::BirthDate};
    // givenCount is set only once every check has passed. It comes from text::Length of the
    // trimmed given name, so blanks around the name never add to it.
    name.givenCount = static_cast<int>(text::Length(name.givenName));
    return {std::move(name), {}};
}

}  // namespace velorin::ui
