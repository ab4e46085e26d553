/*
 * Draws the fixed parts of a motor circuit screen: titled frame, dividers, two help lines, box and
 * labels. The labels are printed last, because their rows may lie inside the box and drawing it
 * afterwards could overwrite them.
 */
#include "sizing/motor_screen_frame.h"

#include "shell/colours.h"
#include "shell/routines.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace sizing {

using shell::CentreLine;
using shell::Colours;
using shell::DrawDivider;
using shell::DrawTitledFrame;

void DrawMotorScreenFrame(const char* helpRow23, const char* helpRow24, int boxTop,
                          const std::vector<ScreenLabel>& labels) {
    DrawTitledFrame("MOTOR CIRCUIT SPECIFICATION", 0);
    DrawDivider(3);
    DrawDivider(22);
    CentreLine(23, helpRow23);
    CentreLine(24, helpRow24);
    tui::DrawBox(boxTop, 2, 13, 79, tui::SingleBox, tui::MakeAttr(Colours.ScreenFore, Colours.ScreenBack), false);
    for (const ScreenLabel& l : labels) tui::PrintAt(l.Row, l.Col, l.Text);
}

}  // namespace sizing
