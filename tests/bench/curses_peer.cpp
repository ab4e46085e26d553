// The same program drawn through ncurses instead of our own terminal layer:
// the peer the measuring tool compares against. Its screens, keys and logic
// are KORVANE's; only the backend differs. Built for `make bench`
// where the ncursesw development files are present.
#include <clocale>
#include <cstdio>
#include <cwchar>

#include <ncursesw/curses.h>

#include "shell/app.h"
#include "shell/colours.h"
#include "tests/support/cp437_glyphs.h"
#include "tui/backend.h"
#include "tui/cp437.h"
#include "tui/keys.h"
#include "tui/screen.h"

using namespace shell;

namespace {

class CursesBackend : public tui::Backend {
public:
    CursesBackend() {
        std::setlocale(LC_ALL, "");
        initscr();
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        set_escdelay(25);
        // The keys as terminals send them outside keypad mode too.
        const struct {
            const char* Seq;
            int Code;
        } keys[] = {{"\x1b[A", KEY_UP},   {"\x1b[B", KEY_DOWN}, {"\x1b[C", KEY_RIGHT},  {"\x1b[D", KEY_LEFT},
                    {"\x1b[H", KEY_HOME}, {"\x1b[F", KEY_END},  {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},
                    {"\x1b[2~", KEY_IC},  {"\x1b[3~", KEY_DC}};
        for (const auto& k : keys) define_key(k.Seq, k.Code);
        start_color();
        sixteen_ = COLORS >= 16;
        // One pair per PC foreground and background.
        for (int back = 0; back < 8; ++back)
            for (int fore = 0; fore < 16; ++fore)
                init_pair(static_cast<short>(1 + back * 16 + fore), static_cast<short>(Colour(fore)),
                          static_cast<short>(Colour(back)));
    }
    ~CursesBackend() override { endwin(); }

    int ReadKey() override {
        for (;;) {
            int k = wgetch(stdscr);
            switch (k) {
            case KEY_UP: return key::Up;
            case KEY_DOWN: return key::Down;
            case KEY_LEFT: return key::Left;
            case KEY_RIGHT: return key::Right;
            case KEY_HOME: return key::Home;
            case KEY_END: return key::End;
            case KEY_PPAGE: return key::PgUp;
            case KEY_NPAGE: return key::PgDn;
            case KEY_IC: return key::Ins;
            case KEY_DC: return key::Del;
            case KEY_BACKSPACE: return key::Backspace;
            case KEY_ENTER: return key::Enter;
            default: break;
            }
            if (k >= KEY_F(1) && k <= KEY_F(10)) return key::F(k - KEY_F(0));
            if (k > 0 && k < 256) return k == 127 ? key::Backspace : k;
        }
    }

    void Flush(const tui::Screen& s) override {
        for (int r = 1; r <= tui::Rows; ++r)
            for (int c = 1; c <= tui::Cols; ++c) {
                const tui::Cell& cell = s.At(r, c);
                wchar_t text[2] = {static_cast<wchar_t>(tui::Cp437ToUnicode(cell.Ch)), 0};
                int fore = cell.Attr & 0x0F, back = (cell.Attr >> 4) & 7;
                attr_t attrs = (cell.Attr & 0x80) ? A_BLINK : 0;
                if (fore >= 8 && !sixteen_) attrs |= A_BOLD, fore -= 8;
                cchar_t cc;
                setcchar(&cc, text, attrs, static_cast<short>(1 + back * 16 + fore), nullptr);
                mvadd_wch(r - 1, c - 1, &cc);
            }
        if (s.CursorVisible()) {
            curs_set(s.Shape() == tui::CursorShape::Block ? 2 : 1);
            move(s.CursorRow() - 1, s.CursorCol() - 1);
        } else {
            curs_set(0);
        }
        refresh();
    }

    void Beep() override { beep(); }
    void Tone(int, double) override { beep(); }

private:
    // The PC colour order (1 blue, 4 red) in curses' (ANSI) order; the
    // bright ones as colours 8-15 where the terminal has them.
    int Colour(int pc) const {
        static const int map[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
        return map[pc & 7] + (pc >= 8 && COLORS >= 16 ? 8 : 0);
    }
    bool sixteen_ = false;
};

}  // namespace

int main() {
    Colours = ColourSchemeMono;
    LoadSettings(Colours);
    CursesBackend backend;
    tui::SetBackend(&backend);
    RunKorvane();
    tui::SetBackend(nullptr);
    return 0;
}
