// The termination temperature limits of 110.14(C) in the 2023 NEC, as the
// data summarises each paragraph: the lead paragraph, (1)(a) for circuits
// of 100 A or less with its items, (1)(b) for larger circuits, and (2) for
// separately installed pressure connectors.
#include "codes/nec2023_tables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

namespace {

constexpr size_t Width = 73;

void Add(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

std::vector<std::string> TemperatureLimits2023Lines() {
    const std::string section = Nec2023Tables().Section(codes::Topic::Terminations);
    std::vector<std::string> lines = {TableName(codes::Topic::Terminations, false) + " - Temperature Limitations:"};
    // The lead paragraph first, as the Code sets it.
    for (const auto& row : codes::nec2023::Rule110_14C)
        if (row.Paragraph == section) {
            lines.push_back("");
            Add(lines, Wrapped(Sentence(row.Text), Width, "     ", ""));
        }
    // Then each paragraph under its number, its items below it.
    std::string item;  // the number of the paragraph the items belong to, "(1)(a)"
    for (const auto& row : codes::nec2023::Rule110_14C) {
        const std::string number = std::string(row.Paragraph).substr(section.size());
        if (number.empty()) continue;
        if (!item.empty() && number.compare(0, item.size(), item) == 0) {
            const std::string label = "       " + number.substr(item.size()) + " ";
            Add(lines, Wrapped(Sentence(row.Text), Width, label, std::string(label.size(), ' ')));
            continue;
        }
        item = number;
        lines.push_back("");
        const std::string label = (number + "       ").substr(0, 7);
        Add(lines, Wrapped(Sentence(row.Text), Width, label, std::string(label.size(), ' ')));
    }
    return FilledWindow(lines);
}

void TemperatureLimits2023Screen() {
    RunScrollingReference("CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS", 4, 73, TemperatureLimits2023Lines);
}

}  // namespace reference
