// Turns the cell screen into the bytes that show it on an ANSI terminal.
// Keeps the last frame it produced and writes only the cells that look
// different, taking the cheapest cursor move each time, changing only the
// colours that differ, and erasing long runs of blanks instead of writing
// them. Lines that moved up or down within a band of rows are moved by the
// terminal (insert and delete line in a scroll region) when that costs less
// than writing them again. A full frame clears the screen in the colour
// most of its blanks have and then writes only what differs from that.
// Blanks may be left in another foreground (it does not show), except the
// one under a visible cursor and those after it in the same colours, where
// typing goes on.
//
// The parts: ansi_output.cpp the frame as a whole (full frames, glyphs,
// the cursor), frame_diff.cpp the changed cells, cursor_moves.cpp the
// cheapest moves, line_moves.cpp lines moved by the terminal, and
// colour_codes.cpp the SGR colours.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tui/capabilities.h"
#include "tui/colour_codes.h"
#include "tui/screen.h"

namespace tui {

class AnsiOutput {
public:
    // eraseInColour: the terminal erases (ECH, ED, IL, DL) in the background
    // in force, as xterm, tmux and the Linux console do; GNU screen does so
    // only with defbce on.
    explicit AnsiOutput(bool sixteenColours = true, bool eraseInColour = true);
    explicit AnsiOutput(const TerminalCaps& caps);

    // The bytes that bring the terminal from the last frame to s. The
    // first frame (and the first after Invalidate) clears the terminal.
    std::string Frame(const Screen& s) {
        std::string out;
        AppendFrame(out, s);
        return out;
    }
    // The same bytes put after what out holds: a caller that keeps out
    // from frame to frame builds each in the room the last one left.
    void AppendFrame(std::string& out, const Screen& s);
    // Forget what the terminal shows (after it was resized, suspended or
    // showed something else).
    void Invalidate() { valid_ = false; }
    // The terminal's size: on one larger than the screen, the part outside
    // it is cleared in the default colours and nothing is scrolled.
    void SetTerminalSize(int rows, int cols) { fillsTerminal_ = rows == Rows && cols == Cols; }

private:
    // Rows as bits (row 1 the lowest).
    using RowSet = uint32_t;
    static constexpr RowSet RowBit(int row) { return RowSet{1} << (row - 1); }

    // What the terminal shows, as far as it is known.
    struct Shown {
        std::array<Cell, Rows * Cols> Cells;
        // The attribute each cell was written in (a blank's foreground may
        // differ from the cell's), or one of these:
        std::array<int16_t, Rows * Cols> WrittenAttr;
        std::array<bool, Rows> RowUnknown;  // the row holds cells of unknown content
        int Row = 0, Col = 0;               // where the cursor is; 0 = not known
        int Attr = -1;                      // the attribute in force; -1 = not known
        int Charset = -1;                   // 0 normal, 1 line drawing shifted in; -1 = not known
        // The hashes of the rows' cells, for finding lines that moved, where
        // known (Hashed).
        std::array<uint64_t, Rows> RowHashes;
        RowSet Hashed = 0;
    };
    static constexpr int16_t AnyForeground = -1;   // erased: the foreground is up to the terminal
    static constexpr int16_t UnknownContent = -2;  // not known at all: must be written

    // A band of rows whose lines moved up (By > 0) or down (By < 0).
    struct LineMove {
        int Top = 0, Bottom = 0, By = 0;
    };

    Shown& Known() { return states_[live_]; }
    const Shown& Known() const { return states_[live_]; }

    RowSet ChangedRows(const Screen& s) const;
    size_t LeastGlyphBytes(const Screen& s, RowSet changed) const;
    void StartFullFrame(std::string& out, const Screen& s);
    bool FindLineMove(const Screen& s, RowSet changed, LineMove& move);
    void MoveLines(std::string& out, const LineMove& move, uint8_t exposedAttr);
    void FindTypingRun(const Screen& s);
    bool IsBoxToTypeIn(const Cell* now, int col, int& until) const;
    void WriteChangedCells(std::string& out, const Screen& s, RowSet changed);
    void PlaceCursor(std::string& out, const Screen& s);

    void MoveTo(std::string& out, int row, int col);
    int MoveAlongRow(std::string* out, int row, int from, int to);
    int RewriteCost(int row, int from, int to) const;
    void WriteGlyph(std::string& out, int row, int col, uint8_t ch);
    uint8_t BlankAttrKeepingForeground(uint8_t attr) const;
    int ErasableRunEnd(const Cell* now, int row, int col) const;
    void SetAttr(std::string& out, uint8_t attr);
    void MarkUnknown(int row);

    bool sixteen_;
    bool eraseInColour_;
    bool eraseCharacters_;
    bool columnMoves_;
    bool insertLines_;
    CursorShapeControl cursorShape_;
    bool fillsTerminal_ = true;
    // Each CP437 glyph's bytes in the output character set, and the
    // character set it needs (0 either, 1 normal, 2 line drawing).
    char glyphBytes_[256][4];
    uint8_t glyphLen_[256];
    uint8_t glyphSet_[256];

    bool valid_ = false;
    // What the terminal shows, and a second state for trying another way
    // of getting to the next frame.
    Shown states_[2];
    int live_ = 0;
    // The screen's row stamps when the rows were last shown whole.
    uint64_t rowStamps_[Rows] = {};
    // The hashes of the screen's rows that FindLineMove worked out, which
    // are what the terminal shows once the frame is written.
    uint64_t nowHashes_[Rows] = {};
    RowSet nowHashed_ = 0;
    // Where frames are built before the shorter is kept.
    std::string written_, moved_;
    int typingRow_ = 0, typingFrom_ = 0, typingUntil_ = 0;  // the cursor's cell and the blanks after it
    int cursorShown_ = -1;                                  // cursor shown (1) or hidden (0); -1 = not known
    int shapeShown_ = -1;
};

}  // namespace tui
