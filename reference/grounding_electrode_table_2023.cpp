// Table 250.66 of the 2023 NEC: the grounding electrode conductor of an AC
// system by the largest ungrounded conductor, with the table's notes.
#include "codes/nec2023.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

namespace {

// The page width in characters, used for the double rules, the centred titles and the wrapped
// notes. It is cast to int where a column number is wanted.
constexpr size_t Width = 76;
// Uprights between the four columns: copper range | aluminum range |
// copper conductor | aluminum conductor; the headings' cells between them.
constexpr int Uprights[3] = {22, 44, 60};
constexpr int RuleWidth = 75;
struct Cell {
    int Left, Right;
};
// The gaps between the uprights, both ends included. Ranges and Conductors span two of them each,
// so a moved upright has to be followed here and there.
constexpr Cell Cells[4] = {{1, 21}, {23, 43}, {45, 59}, {61, RuleWidth}};
// The main headings are centred over a pair of columns, either side of the middle upright in 44.
constexpr Cell Ranges = {1, 43}, Conductors = {45, RuleWidth};

std::string WithUprights(std::string line, char upright, std::initializer_list<int> cols) {
    for (int c : cols) PutText(line, c, std::string(1, upright));
    return line;
}
std::string AllUprights(std::string line, char upright) {
    return WithUprights(std::move(line), upright, {Uprights[0], Uprights[1], Uprights[2]});
}

// Takes a line and returns it with the text added, so calls can be chained to set several texts on
// one line. Without a line it starts from an empty one.
std::string Centred(int left, int right, const std::string& text, std::string line = "") {
    PutCentred(line, left, right, text);
    return line;
}

// A range as the table gives it, in one or two lines: "Over 3/0 through
// 350" breaks after "through", the second line two columns further in.
std::vector<std::string> RangeLines(const std::string& text) {
    const std::string through = " through ";
    const size_t at = text.find(through);
    // A range without the word, such as an open-ended one, stays on one line.
    if (at == std::string::npos) return {text};
    // The first piece keeps "through" but not the space after it. In "Over 3/0 through 350" the
    // match is at 8, so the first piece is the 16 characters "Over 3/0 through" and the second is
    // "350" behind two spaces.
    return {text.substr(0, at + through.size() - 1), "  " + text.substr(at + through.size())};
}

// Appends the eleven header lines, so it has to run before any row is added.
void AddHeader(std::vector<std::string>& lines) {
    lines.push_back(Centred(1, static_cast<int>(Width), TableName(codes::Topic::GroundingElectrode)));
    lines.push_back(
        Centred(1, static_cast<int>(Width), "GROUNDING ELECTRODE CONDUCTOR FOR ALTERNATING-CURRENT SYSTEMS"));
    lines.push_back(WithUprights(std::string(Width, '\xCD'), '\xD1', {Uprights[1]}));
    const char* const rangeHeading[3] = {"Size of Largest Ungrounded Conductor", "or Equivalent Area for Parallel",
                                         "Conductors (AWG/kcmil)"};
    const char* const conductorHeading[3] = {"Size of Grounding", "Electrode Conductor", "(AWG/kcmil)"};
    for (int i = 0; i < 3; ++i) {
        std::string line = WithUprights("", '\xB3', {Uprights[1]});
        line = Centred(Ranges.Left, Ranges.Right, rangeHeading[i], line);
        lines.push_back(Centred(Conductors.Left, Conductors.Right, conductorHeading[i], line));
    }
    // The outer two uprights begin at this rule and get a downward junction; the middle one passes
    // through and gets a cross in the second step.
    const std::string rule = WithUprights(std::string(RuleWidth, '\xC4'), '\xC2', {Uprights[0], Uprights[2]});
    lines.push_back(WithUprights(rule, '\xC5', {Uprights[1]}));
    // The metals under each heading; the aluminum conductor carries the
    // footnote's mark.
    const char* const aluminum[3] = {"Aluminum or", "Copper-Clad", "Aluminum"};
    for (int i = 0; i < 3; ++i) {
        std::string line = AllUprights("", '\xB3');
        for (int c = 0; c < 4; ++c) {
            std::string text = c % 2 == 0 ? (i == 2 ? "Copper" : "") : aluminum[i];
            if (c == 3 && i == 2) text += " *";
            // Each line is centred by itself, with the footnote mark counted as part of the text.
            // The copper columns have nothing on the first two lines and are passed over.
            if (!text.empty()) line = Centred(Cells[c].Left, Cells[c].Right, text, line);
        }
        lines.push_back(line);
    }
    lines.push_back(AllUprights(std::string(RuleWidth, '\xC4'), '\xC5'));
}

// Looks a note up by its item name and appends it wrapped to the page. An unknown name adds
// nothing, and of several rows with the same name the last is taken.
void AddNote(std::vector<std::string>& lines, const std::string& lead, const char* item) {
    const codes::nec2023::Table250_66NotesRow* note = nullptr;
    // Making a std::string compares the characters; two plain char pointers would be compared by
    // address.
    for (const auto& row : codes::nec2023::Table250_66Notes)
        if (std::string(row.Item) == item) note = &row;
    if (note == nullptr) return;
    // Later lines are indented by the length of the lead, three spaces for "1. ", so the text
    // lines up under its first word.
    for (const std::string& l : Wrapped(Sentence(note->Text), Width, lead, std::string(lead.size(), ' ')))
        lines.push_back(l);
}

}  // namespace

std::vector<std::string> GroundingElectrode2023Lines() {
    std::vector<std::string> lines;
    AddHeader(lines);
    for (const auto& row : codes::nec2023::Table250_66) {
        const std::vector<std::string> copper = RangeLines(row.CuRangeText), aluminum = RangeLines(row.AlRangeText);
        // Runs to the longer of the two ranges, so when only one of them breaks the row still gets
        // its second line and the other cell stays blank there.
        for (size_t part = 0; part < std::max(copper.size(), aluminum.size()); ++part) {
            std::string line = AllUprights("", '\xB3');
            // One column in from the cell's left edge, which is column 2 for copper and 24 for
            // aluminum. The second piece brings its own two-space indent.
            if (part < copper.size()) PutText(line, Cells[0].Left + 1, copper[part]);
            if (part < aluminum.size()) PutText(line, Cells[1].Left + 1, aluminum[part]);
            if (part == 0) {
                PutText(line, 51, SizeLabel(row.GecCuSize, row.GecCuSizeUnit));
                PutText(line, 67, SizeLabel(row.GecAlSize, row.GecAlSizeUnit));
            }
            lines.push_back(line);
        }
    }
    lines.push_back(AllUprights(std::string(Width, '\xCD'), '\xCF'));
    // Explains the mark on the aluminum conductor heading, so it comes straight after the table
    // and ahead of the numbered notes.
    AddNote(lines, "* ", "footnote_restrictions");
    lines.push_back("");
    lines.push_back("Notes:");
    AddNote(lines, "1. ", "note_1");
    AddNote(lines, "2. ", "note_2");
    return FilledWindow(lines);
}

void GroundingElectrode2023Screen() {
    RunScrollingReference("GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS", 3, 76, GroundingElectrode2023Lines);
}

}  // namespace reference
