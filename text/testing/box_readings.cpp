/*
 * Loads the tab-separated table of box readings, skipping blank lines and lines that begin with
 * '#'. Each "marks" line adds a language with its decimal point and separator and fixes that
 * language's column. Each "read" line gives a box text and one expected result per language
 * declared so far, so the marks lines must come before the rows. Escaped fields are decoded before
 * they are stored.
 */
#include "box_readings.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace text::testing {

namespace {

// Keeps empty fields, so n tabs give n+1 fields: "a\t\tb" gives three. The final substr with npos
// takes the rest of the line.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Encodes a code point of at most 16 bits in one to three bytes; U+202F becomes E2 80 AF.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// \uXXXX: that character; \t: a tab.
std::string Unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && field.compare(i, 2, "\\t") == 0) {
            out += '\t';
            ++i;
        } else if (field[i] == '\\' && field.compare(i, 2, "\\u") == 0 && i + 6 <= field.size()) {
            // Takes exactly four hex digits. i += 5 and the loop's ++i step over all six
            // characters, and a backslash that starts no full escape is copied as it is.
            AppendUtf8(out, unsigned(std::stoul(field.substr(i + 2, 4), nullptr, 16)));
            i += 5;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The whole field must parse, so trailing text throws instead of yielding the number it begins
// with.
std::optional<double> Expected(const std::string& field) {
    if (field == "-") return std::nullopt;
    if (field == "inf") return std::numeric_limits<double>::infinity();
    if (field == "-inf") return -std::numeric_limits<double>::infinity();
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    if (field.empty() || *end != '\0') throw std::runtime_error("not a value: " + field);
    return value;
}

} // namespace

BoxReadings ReadBoxReadings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing: " + path);
    BoxReadings table;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = Fields(line);
        // f[0] always exists, because Fields returns at least one field.
        if (f[0] == "marks" && f.size() == 4) {
            NumberMarks m;
            m.decimalPoint = Unescaped(f[2]);
            m.groupSeparator = Unescaped(f[3]);
            table.marks[f[1]] = m;
            table.languages.push_back(f[1]);
        } else if (f[0] == "read" && f.size() == 2 + table.languages.size()) {
            BoxReading row{Unescaped(f[1]), {}};
            for (std::size_t k = 0; k < table.languages.size(); ++k)
                row.read[table.languages[k]] = Expected(f[2 + k]);
            table.rows.push_back(row);
        } else {
            throw std::runtime_error("malformed line: " + line);
        }
    }
    return table;
}

} // namespace text::testing
