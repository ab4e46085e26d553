/*
 * Turns the 2023 data into the text pieces and line lists its reference screens are built from.
 * Names come from the tables' own title and section; a summary usually goes through Sentence and
 * then Wrapped, and FilledWindow comes last, once a page is complete. The functions share no
 * changing state.
 */
#include "reference/tables_2023.h"

#include <cctype>
#include <sstream>

namespace reference {

using codes::Decimal;
using codes::Edition;

namespace {
constexpr size_t ViewerRows = 17;
}  // namespace

const codes::CodeTables& Nec2023Tables() { return codes::TablesFor(Edition::Nec2023); }

std::string TableName(codes::Topic topic, bool table) {
    const codes::CodeTables& tables = Nec2023Tables();
    return std::string(tables.Title()) + (table ? " Table " : " ") + tables.Section(topic);
}

std::string SizeLabel(const char* size, const char* unit) {
    return std::string(size) + (std::string(unit) == "kcmil" ? " kcmil" : "");
}

std::string Sentence(const std::string& text) {
    std::string out;
    // Replaces the blank itself, so "60 C" keeps its length, while "60 Cu" is left alone.
    for (size_t i = 0; i < text.size(); ++i) {
        // "60 C" is a temperature where a digit stands before it and no
        // letter after it.
        const bool degrees = text[i] == ' ' && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                             i + 1 < text.size() && text[i + 1] == 'C' &&
                             (i + 2 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 2])));
        out += degrees ? '\xF8' : text[i];
    }
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    if (!out.empty() && out.back() != '.') out += '.';
    return out;
}

std::vector<std::string> Wrapped(const std::string& text, size_t width, const std::string& first,
                                 const std::string& next) {
    std::vector<std::string> lines;
    std::string line = first;
    bool started = false;  // a word on the line
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The prefix counts towards the width. A word too long for any line is still placed, alone
        // and uncut, because a line without a word is never closed.
        if (started && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line = next;
            started = false;
        }
        if (started) line += ' ';
        line += word;
        started = true;
    }
    if (started) lines.push_back(line);
    return lines;
}

std::string Hundredths(const Decimal& factor) {
    if (factor.IsNone()) return "....";
    // Works on whole hundredths: 91 gives ".91", and 105 gives "1.05", its remainder 5 padded to
    // two digits.
    const int64_t hundredths = factor.Scaled(2);
    std::string cents = std::to_string(hundredths % 100);
    if (cents.size() < 2) cents = "0" + cents;
    return (hundredths >= 100 ? std::to_string(hundredths / 100) : std::string()) + "." + cents;
}

std::vector<std::string> FilledWindow(std::vector<std::string> lines) {
    if (lines.size() < ViewerRows) lines.resize(ViewerRows);
    return lines;
}

}  // namespace reference
