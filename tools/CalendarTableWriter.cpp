// Writes the calendar's carried tables, the solar terms and the lunar months
// of its whole range, as a C++ source of constant arrays. The build runs it
// with the output path as its argument, so the program starts with the
// tables ready and the astronomy series are solved once, at build time.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "birthchart/LunarMonths.h"
#include "birthchart/SolarTerms.h"

namespace {

// The shortest decimal text that reads back as exactly the same double.
std::string Exact(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void WriteTables(std::ostream& out) {
    const std::vector<double> terms = velorin::astronomy::ComputeSolarTermMoments();
    const std::vector<velorin::LunarMonth> months = velorin::astronomy::ComputeLunarMonths(terms);
    out << "// Written by velorin-calendar-tables at build time from the calendar's own\n"
           "// astronomy (tools/CalendarTableWriter.cpp). Not to be edited.\n"
           "#include \"birthchart/LunarMonths.h\"\n"
           "#include \"birthchart/SolarTerms.h\"\n\n"
           "namespace velorin {\n\nnamespace {\n\n"
           "constexpr double kSolarTermMoments[] = {\n";
    for (std::size_t t = 0; t < terms.size(); ++t) {
        out << Exact(terms[t]) << ',' << ((t + 1) % velorin::kTermsPerYear == 0 ? '\n' : ' ');
    }
    out << "};\n\nconstexpr LunarMonth kLunarMonths[] = {\n";
    for (const velorin::LunarMonth& month : months) {
        out << "    {" << month.firstDay << ", " << month.year << ", " << month.month << ", "
            << (month.leap ? "true" : "false") << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "std::span<const double> SolarTermMoments() { return kSolarTermMoments; }\n\n"
           "std::span<const LunarMonth> LunarMonths() { return kLunarMonths; }\n\n"
           "}  // namespace velorin\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velorin-calendar-tables OUTPUT.cpp\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        WriteTables(out);
        out.flush();
        if (!out) {
            std::cerr << "velorin-calendar-tables: cannot write " << partial << '\n';
            return 1;
        }
    }
    // Renamed into place only when complete, so a failed run leaves no half table.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::cerr << "velorin-calendar-tables: cannot replace " << path << '\n';
        return 1;
    }
    return 0;
}
