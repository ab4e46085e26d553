/*
 * Asks for conductor sizes one at a time in a single pop-up, keeping an answer only once it is
 * classified as taken. Both entry points draw the question, loop on the answer until it is taken
 * or cancelled, and close the window at the end. Between straps the window stays open, and drawing
 * the next question replaces it.
 */
#include "general/box_fill_questions.h"

#include "general/box_fill.h"
#include "shell/numbers.h"
#include "shell/routines.h"
#include "tui/backend.h"
#include "tui/window.h"

namespace general {

using shell::EnterText;
using shell::NumberText;

namespace {

constexpr int16_t PopUpHandle = 2;

// Opens (or reopens) the pop-up over the result area with its question.
void OpenSizeQuestion(const std::string& title, const std::string& question) {
    if (tui::WindowIsOpen(PopUpHandle)) tui::CloseWindow(PopUpHandle);
    tui::WindowLayout layout;
    layout.Top = 16;
    layout.Left = 10;
    layout.Bottom = 18;
    layout.Right = 68;
    layout.Border = 1;
    layout.Title = title;
    tui::OpenWindow(PopUpHandle, layout);
    tui::WindowLocate(PopUpHandle, 2, 2);
    tui::WindowPrint(PopUpHandle, question);
}

// Reads one size into `size`; false when the question was cancelled. A size
// outside the seven beeps; nonsense is asked again.
bool ReadSizeAnswer(std::string& size) {
    for (;;) {
        // The position 17, 62 lies inside the window laid out above (rows 16 to 18, columns 10 to
        // 68), so the two must move together.
        const std::string answer = EnterText(17, 62, 7, 0, "", 2);
        const SizeAnswerKind kind = ClassifySizeAnswer(answer);
        if (kind != SizeAnswerKind::Taken) tui::Beep();
        if (kind == SizeAnswerKind::Taken) {
            size = answer;
            return true;
        }
        if (kind == SizeAnswerKind::Cancel) return false;
    }
}

}  // namespace

// The count must not be negative, because assign takes it as an unsigned size.
void AskDeviceSizes(int count, std::vector<std::string>& sizes) {
    sizes.assign(count, "");
    for (int i = 1; i <= count; ++i) {
        OpenSizeQuestion("[ DEVICE #" + NumberText(i), "Size Of Largest Conductor Connected To This Device:");
        // Strap i fills entry i - 1. Cancelling at strap 3 of 4 also drops the first two sizes and
        // leaves four empty entries.
        if (!ReadSizeAnswer(sizes[i - 1])) {
            sizes.assign(count, "");
            break;
        }
    }
    tui::CloseWindow(PopUpHandle);
}

std::string AskConductorSize(const std::string& title, const std::string& question) {
    OpenSizeQuestion(title, question);
    std::string size;
    if (!ReadSizeAnswer(size)) size.clear();
    tui::CloseWindow(PopUpHandle);
    return size;
}

}  // namespace general
