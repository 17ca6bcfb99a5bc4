// Writes the carried homophone list (data/HomophoneList.txt) as a C++ source
// of constant arrays: each word with its syllables and the tones it is said
// in, the words by how they are heard, and the exceptions. The build runs it
// with the list and the output path as arguments; the list is read by the
// program's own reader, so the program starts with the list ready and the
// tone changes of speech are worked out once, at build time.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "evaluation/HomophoneList.h"

namespace {

using velorin::HomophoneWord;
using velorin::Tone;

// A C++ string literal of UTF-8 text, with only what C++ requires escaped.
std::string Literal(std::string_view text) {
    std::string literal = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') literal += '\\';
        if (c == '\n') {
            literal += "\\n";
            continue;
        }
        if (c == '\t') {
            literal += "\\t";
            continue;
        }
        literal += c;
    }
    return literal + '"';
}

const char* ToneName(Tone tone) {
    switch (tone) {
        case Tone::Level: return "Tone::Level";
        case Tone::Rising: return "Tone::Rising";
        case Tone::Dipping: return "Tone::Dipping";
        case Tone::Falling: return "Tone::Falling";
        case Tone::Neutral: break;
    }
    return "Tone::Neutral";
}

const char* KindName(velorin::HomophoneKind kind) {
    switch (kind) {
        case velorin::HomophoneKind::Derogatory: return "HomophoneKind::Derogatory";
        case velorin::HomophoneKind::Unlucky: return "HomophoneKind::Unlucky";
        case velorin::HomophoneKind::Illness: return "HomophoneKind::Illness";
        case velorin::HomophoneKind::Vulgar: return "HomophoneKind::Vulgar";
        case velorin::HomophoneKind::Awkward: return "HomophoneKind::Awkward";
        case velorin::HomophoneKind::Comic: break;
    }
    return "HomophoneKind::Comic";
}

void WriteTables(const velorin::HomophoneList& list, std::ostream& out) {
    const velorin::homophones::Tables& tables = list.Arrays();
    out << "// Written by velorin-homophone-tables at build time from data/HomophoneList.txt\n"
           "// (tools/HomophoneTableWriter.cpp). Not to be edited.\n"
           "#include \"evaluation/HomophoneList.h\"\n\n"
           "namespace velorin::homophones {\n\nnamespace {\n\n"
           "constexpr WordSyllable kSyllables[] = {\n";
    for (const HomophoneWord& word : tables.words) {
        for (const velorin::WordSyllable& syllable : word.syllables)
            out << "    {" << Literal(syllable.letters) << ", " << ToneName(syllable.tone) << "},\n";
    }
    out << "};\n\nconstexpr Tone kSpokenTones[] = {\n";
    for (const HomophoneWord& word : tables.words) {
        out << "   ";
        for (Tone tone : word.spokenTones) out << ' ' << ToneName(tone) << ',';
        out << '\n';
    }
    out << "};\n\nconstexpr HomophoneWord kWords[] = {\n";
    std::size_t syllables = 0, tones = 0;
    for (const HomophoneWord& word : tables.words) {
        out << "    {" << Literal(word.word) << ", std::span(kSyllables + " << syllables << ", " << word.syllables.size()
            << "), std::span(kSpokenTones + " << tones << ", " << word.spokenTones.size() << "), "
            << KindName(word.kind) << "},\n";
        syllables += word.syllables.size();
        tones += word.spokenTones.size();
    }
    out << "};\n\nconstexpr Hearing kHearings[] = {\n";
    for (const velorin::homophones::Hearing& hearing : tables.hearings)
        out << "    {" << Literal(hearing.hearing) << ", " << hearing.word << "},\n";
    out << "};\n\nconstexpr Exception kExceptions[] = {\n";
    for (const velorin::homophones::Exception& exception : tables.exceptions)
        out << "    {" << Literal(exception.characters) << ", " << Literal(exception.word) << "},\n";
    out << "};\n\n}  // namespace\n\n"
           "constinit const Tables kCarried{kWords, kHearings, kExceptions, "
        << tables.longestWord << "};\n\n}  // namespace velorin::homophones\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velorin-homophone-tables HomophoneList.txt OUTPUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::cerr << "velorin-homophone-tables: cannot read " << argv[1] << '\n';
        return 1;
    }
    const velorin::HomophoneList list(text);
    const std::string path = argv[2];
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        WriteTables(list, out);
        out.flush();
        if (!out) {
            std::cerr << "velorin-homophone-tables: cannot write " << partial << '\n';
            return 1;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::cerr << "velorin-homophone-tables: cannot rename " << partial << " to " << path << '\n';
        return 1;
    }
    return 0;
}
