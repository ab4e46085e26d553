// The scrolling viewer: shows prepared lines in a rectangle of the screen and
// moves through them with the cursor keys until Esc.
#include <algorithm>

#include "reference/qrtables.h"
#include "shell/routines.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace reference {

using shell::WaitKey;

namespace {

struct View {
    const std::vector<std::string>& Lines;
    int Top, Left, Count, Rows, Width;

    // Line n (1-based) cut to the visible width; a line past the end is empty.
    std::string Cut(int n) const {
        if (n < 1 || n > Count || n > static_cast<int>(Lines.size())) return std::string();
        return Lines[n - 1].substr(0, Width);
    }

    // The top line of the last page. With fewer lines than rows there is only
    // one page.
    int LastTop() const { return std::max(1, Count - Rows + 1); }

    void Redraw(int topLine) const {
        const std::string blanks(Width, ' ');
        for (int i = 0; i < Rows; ++i) {
            tui::PrintAt(Top + i, Left, blanks);
            tui::PrintAt(Top + i, Left, Cut(topLine + i));
        }
    }
};

}  // namespace

void TableViewer(int16_t topRow, int16_t leftCol, const std::vector<std::string>& lines, int16_t lineCount,
                 int16_t visibleRows, int16_t visibleWidth, int16_t pageKeys) {
    const View v{lines, topRow, leftCol, lineCount, visibleRows, std::max<int>(0, visibleWidth)};
    const int n = v.Rows;
    const int t = v.Count;

    for (int i = 0; i < n && i < t; ++i) tui::PrintAt(v.Top + i, v.Left, v.Cut(1 + i));
    int topLine = 1;

    for (;;) {
        // WaitKey gives the scan code of an extended key and the character of
        // an ordinary one, so a capital letter sharing a scan code (H and Up
        // are both 72) scrolls like the key it matches.
        int16_t code = 0;
        for (bool wanted = false; !wanted;) {
            code = WaitKey();
            wanted = code == key::code::Esc || code == key::code::Home || code == key::code::Up ||
                     code == key::code::End || code == key::code::Down ||
                     (pageKeys == 1 && (code == key::code::PgUp || code == key::code::PgDn));
        }
        // Home, Up, End and Down redraw only when the view moves; the page
        // keys always redraw.
        int next = topLine;
        bool pageKey = false;
        switch (code) {
        case key::code::Esc: return;
        case key::code::Home: next = 1; break;
        case key::code::Up:
            if (topLine > 1) next = topLine - 1;
            break;
        case key::code::End: next = v.LastTop(); break;
        case key::code::Down:
            if (topLine + n - 1 < t) next = topLine + 1;
            break;
        case key::code::PgUp:
            next = topLine - n + 1 > 1 ? topLine - n : 1;
            pageKey = true;
            break;
        case key::code::PgDn:
            next = topLine + n - 1 < t - n ? topLine + n : v.LastTop();
            pageKey = true;
            break;
        }
        if (pageKey || next != topLine) {
            topLine = next;
            v.Redraw(topLine);
        }
    }
}

}  // namespace reference
