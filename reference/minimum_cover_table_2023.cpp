// Table 300.5(A) of the 2023 NEC: the minimum cover of buried wiring by
// location and wiring method, with the locations, footnotes and notes
// spelled out below the table.
#include <algorithm>
#include <cctype>

#include "codes/nec2023.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

namespace {

// Right edge of Col. 5, length of the rules and wrapping limit of the texts below the table, so a
// change affects all three.
constexpr size_t Width = 76;
// The dividers before Col. 1 to Col. 5; the location numbers stand left of
// the first.
constexpr int Dividers[5] = {6, 20, 32, 47, 61};
// Must match the number of dividers. Columns are numbered from 1 here, as in the ColumnId of the
// data, hence the - 1 on each array index.
constexpr int Columns = 5;

// First and last column inside a cell, dividers excluded: Col. 1 runs from 7 to 19. Col. 5 has no
// divider after it and ends at Width, so it runs from 62 to 76.
int CellLeft(int column) { return Dividers[column - 1] + 1; }
int CellRight(int column) { return column < Columns ? Dividers[column] - 1 : static_cast<int>(Width); }

std::string WithDividers(std::string line) {
    for (int d : Dividers) PutText(line, d, "|");
    return line;
}

// Takes and returns the line by value, so calls can be chained to fill one line cell by cell;
// without a line it starts from an empty one.
std::string Centred(int left, int right, const std::string& text, std::string line = "") {
    PutCentred(line, left, right, text);
    return line;
}

void Add(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// Wrapped, a number and its unit kept on one line ("30 V", "20 A").
std::vector<std::string> WrappedKeepingUnits(const std::string& text, size_t width) {
    std::string joined = text;
    // The blank between number and unit becomes \xFF, which Wrapped does not split on, so "30 V"
    // travels as one word. A letter after the V or A means an ordinary word, and "30 Volts" may
    // still break. The bounds keep both neighbours of the blank inside the text.
    for (size_t i = 1; i + 1 < joined.size(); ++i)
        if (joined[i] == ' ' && std::isdigit(static_cast<unsigned char>(joined[i - 1])) &&
            (joined[i + 1] == 'V' || joined[i + 1] == 'A') &&
            (i + 2 == joined.size() || !std::isalpha(static_cast<unsigned char>(joined[i + 2]))))
            joined[i] = '\xFF';
    std::vector<std::string> lines = Wrapped(joined, width, "", "");
    for (std::string& l : lines) std::replace(l.begin(), l.end(), '\xFF', ' ');
    return lines;
}

// The marks that stand for the conditions a depth holds under, in the
// order the table first needs them.
struct Marks {
    // Kept in order of first use, because the position chooses the sign. Entries are only
    // appended; reordering them would change the meaning of marks already printed.
    std::vector<std::string> Conditions;
    static std::string Sign(size_t i) { return i < 4 ? std::string(1, "*@#+"[i]) : "?"; }
    // Gives the mark of a condition, adding it when new: the first gets "*", the second "@", and a
    // repeated one its earlier mark. The insert returns a fresh iterator, so the position is valid
    // even if the vector moved.
    std::string For(const std::string& condition) {
        auto at = std::find(Conditions.begin(), Conditions.end(), condition);
        if (at == Conditions.end()) at = Conditions.insert(Conditions.end(), condition);
        return Sign(static_cast<size_t>(at - Conditions.begin()));
    }
};

// One cell: its depth, the mark of its condition, its footnotes as
// "(a,b)"; two depths under two conditions as "6@ or 4#".
std::string CellText(int location, int column, Marks& marks) {
    // Scans the whole table, so two depths for one cell appear in the order of their rows, and a
    // cell without a row stays empty.
    std::string text;
    for (const auto& row : codes::nec2023::Table300_5A) {
        if (row.LocationId != location || row.ColumnId != column) continue;
        if (!text.empty()) text += " or ";
        text += row.CoverInches.Text();
        // Tests the first character: an empty condition gets no mark and takes no sign from the
        // list.
        if (*row.Condition) text += marks.For(row.Condition);
        std::string notes = row.Footnotes;
        std::replace(notes.begin(), notes.end(), ';', ',');
        if (!notes.empty()) text += "(" + notes + ")";
    }
    return text;
}

// A missing item gives an empty text, which the callers rely on to leave out a footnote and to end
// the list of notes.
std::string NoteText(const char* item) {
    const codes::nec2023::Table300_5ANotesRow* note = codes::nec2023::FindCoverNote(item);
    return note ? note->Text : "";
}

void AddTable(std::vector<std::string>& lines, Marks& marks, std::vector<std::string>& headings,
              std::vector<std::pair<int, std::string>>& locations) {
    // Collects headings by column and locations in row order. Only the previous location is
    // compared, so the rows of one location must stand together or it would be listed twice. The
    // headings are later read up to Col. 5, so the data has to reach that column.
    for (const auto& row : codes::nec2023::Table300_5A) {
        if (static_cast<int>(headings.size()) < row.ColumnId) headings.resize(row.ColumnId);
        headings[row.ColumnId - 1] = row.ColumnHeading;
        if (locations.empty() || locations.back().first != row.LocationId)
            locations.push_back({row.LocationId, row.Location});
    }
    lines.push_back(std::string(Width, '\xCD'));
    lines.push_back(Centred(CellLeft(1), CellRight(Columns), "Type Of Wiring Method Or Circuit"));
    std::string numbers = WithDividers(" Loc.");
    for (int c = 1; c <= Columns; ++c)
        numbers = Centred(CellLeft(c), CellRight(c), "Col. " + std::to_string(c), numbers);
    lines.push_back(numbers);

    // The headings stand on their last lines, one blank after the divider.
    std::vector<std::vector<std::string>> cells;
    size_t tallest = 0;
    for (int c = 1; c <= Columns; ++c) {
        std::string heading = headings[c - 1];
        if (!heading.empty()) heading[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(heading[0])));
        // One less than the cell's width, for the blank after the divider: Col. 1 is 13 wide, so
        // its heading wraps at 12 and starts at column 8.
        cells.push_back(WrappedKeepingUnits(heading, static_cast<size_t>(CellRight(c) - CellLeft(c))));
        tallest = std::max(tallest, cells.back().size());
    }
    for (size_t i = 0; i < tallest; ++i) {
        std::string line = WithDividers("");
        for (int c = 1; c <= Columns; ++c) {
            const std::vector<std::string>& cell = cells[c - 1];
            const size_t first = tallest - cell.size();
            if (i >= first) PutText(line, CellLeft(c) + 1, cell[i - first]);
        }
        lines.push_back(line);
    }
    lines.push_back(std::string(Width, '-'));

    for (const auto& location : locations) {
        std::string line;
        PutRight(line, 3, std::to_string(location.first));
        for (int c = 1; c <= Columns; ++c)
            line = Centred(CellLeft(c), CellRight(c), CellText(location.first, c, marks), line);
        lines.push_back(line);
    }
    // The legend has to follow the rows, since CellText registers the conditions while the cells
    // are built.
    for (size_t i = 0; i < marks.Conditions.size(); ++i)
        lines.push_back("  " + Marks::Sign(i) + " " + marks.Conditions[i]);
    lines.push_back(std::string(Width, '\xCD'));
}

}  // namespace

std::vector<std::string> MinimumCover2023Lines() {
    std::vector<std::string> lines;
    lines.push_back(Centred(1, static_cast<int>(Width), TableName(codes::Topic::Cover)));
    // The voltage of the title as the 2023 edition gives it.
    std::string voltage = NoteText("title_voltage");
    // Keeps only what follows the marker, whose length is the 6 added below; a text without the
    // marker is used whole.
    const size_t edition = voltage.find("2023: ");
    voltage = edition == std::string::npos ? voltage : voltage.substr(edition + 6);
    const std::string title = "MINIMUM COVER REQUIREMENTS, " + voltage + ", BURIAL IN INCHES";
    lines.push_back(Centred(1, static_cast<int>(Width), title));
    lines.push_back(Centred(1, static_cast<int>(Width), std::string(title.size(), '-')));

    Marks marks;
    std::vector<std::string> headings;
    std::vector<std::pair<int, std::string>> locations;
    AddTable(lines, marks, headings, locations);

    lines.push_back("");
    lines.push_back("Location:      Location Of Wiring Method Or Circuit:");
    lines.push_back(std::string(Width, '-'));
    // Uses the list AddTable filled, so the numbers agree with the rows of the table.
    for (const auto& location : locations)
        Add(lines, Wrapped(location.second + ".", Width, "    " + std::to_string(location.first) + " ........ ",
                           std::string(15, ' ')));
    lines.push_back("");
    lines.push_back(std::string(Width, '-'));
    // Index 9 is the letter after "footnote_", giving "(a) " and "(b) ". A missing footnote adds
    // no line, because Wrapped returns nothing for a text without words.
    for (const char* footnote : {"footnote_a", "footnote_b"})
        Add(lines, Wrapped(Sentence(NoteText(footnote)), Width, std::string("(") + footnote[9] + ") ", "    "));
    const codes::nec2023::Table300_5ANotesRow* heading = codes::nec2023::FindCoverNote("column_3_heading");
    if (heading)
        Add(lines, Wrapped(Sentence(heading->Text) + " " + Sentence(heading->Note), Width, "Column 3: ", "    "));
    // Runs until a number has no text, so the notes must be numbered from 1 without gaps; one
    // after a gap would not be shown.
    for (int n = 1;; ++n) {
        const std::string text = NoteText(("note_" + std::to_string(n)).c_str());
        if (text.empty()) break;
        Add(lines, Wrapped(Sentence(text), Width, "Note " + std::to_string(n) + ": ", std::string(8, ' ')));
    }
    return FilledWindow(lines);
}

void MinimumCover2023Screen() { RunScrollingReference("MINIMUM COVER REQUIREMENTS", 3, 76, MinimumCover2023Lines); }

}  // namespace reference
