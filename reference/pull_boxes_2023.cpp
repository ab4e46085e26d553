// The standard pull and junction boxes in a 2023 run: the same sizes and
// volumes, with a line naming the 2023 sections that size such boxes.
#include "codes/nec2023.h"
#include "reference/fixed_text.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

namespace {
// The page's first row and column, as on the built-in page.
constexpr int FirstRow = 4, PageCol = 5;
// The row of the line below the table: the last inside the frame.
constexpr int NoteRow = 22;
}  // namespace

std::string PullBoxSizes2023Note() {
    auto paragraph = [](const char* item) {
        const codes::nec2023::Rule314_28Row* rule = codes::nec2023::FindPullBoxRule(item);
        return std::string(rule ? rule->Paragraph : "314.28");
    };
    return std::string(Nec2023Tables().Title()) + ": " + paragraph("straight_pull") + " straight pulls, " +
           paragraph("angle_or_u_pull_or_splice") + " angle or U pulls";
}

void PullBoxSizes2023Screen() {
    std::vector<std::string> lines = PullBoxSizesLines();
    lines.resize(NoteRow - FirstRow);
    // Centred on the screen; the page prints its lines from PageCol.
    std::string note;
    PutCentred(note, 2, 79, PullBoxSizes2023Note());
    lines.push_back(note.substr(PageCol - 1));
    ShowFixedReference("STANDARD PULL & JUNCTION BOXES", FirstRow, PageCol, lines);
}

}  // namespace reference
