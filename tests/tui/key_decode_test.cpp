/*
 * Checks how KeyDecoder turns the bytes of a terminal into key codes. Feed adds the finished keys
 * to the caller's vector and holds back an unfinished sequence, which Waiting reports; Timeout
 * settles what is held, as an Esc key or by dropping it. The tables first decode each input in one
 * read. Later tests cut the same bytes at different places, because the keys must not depend on
 * where a read happens to end. The remaining tests cover the length of the Esc wait and the range
 * of valid key codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_codes.h"
#include "tui/key_decode.h"
#include "tui/keys.h"

namespace {

// Feeds the bytes in one read, then lets the Esc wait run out.
std::vector<int> Decode(const std::string& bytes) {
    tui::KeyDecoder d;
    std::vector<int> keys;
    d.Feed(bytes, keys);
    // Needed for input that ends inside a sequence: a lone Esc stays held after Feed and becomes a
    // key only here.
    d.Timeout(keys);
    return keys;
}

struct Case {
    const char* What;
    // A std::string and not a char pointer, so that the NUL row can hold a zero byte with its
    // length.
    std::string Bytes;
    std::vector<int> Keys;
};

// Modifiers are dropped except for Ctrl on End: "1;5A" is plain Up and "1;2F" plain End, but
// "1;5F" is CtrlEnd.
TEST(KeyDecoder, SequencesOfTheCommonTerminals) {
    // clang-format off
    const Case cases[] = {
        {"xterm arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {key::Up, key::Down, key::Right, key::Left}},
        {"application arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {key::Up, key::Down, key::Right, key::Left}},
        {"modified arrows", "\x1b[1;5A\x1b[1;2D", {key::Up, key::Left}},
        {"rxvt shifted arrows", "\x1b[a\x1bOd", {key::Up, key::Left}},
        {"home/end CSI", "\x1b[H\x1b[F", {key::Home, key::End}},
        {"home/end SS3", "\x1bOH\x1bOF", {key::Home, key::End}},
        {"home/end vt220", "\x1b[1~\x1b[4~", {key::Home, key::End}},
        {"home/end rxvt", "\x1b[7~\x1b[8~", {key::Home, key::End}},
        {"page keys", "\x1b[5~\x1b[6~", {key::PgUp, key::PgDn}},
        {"ins del", "\x1b[2~\x1b[3~", {key::Ins, key::Del}},
        {"ctrl+end xterm", "\x1b[1;5F", {key::CtrlEnd}},
        {"ctrl+end SS3", "\x1bO5F", {key::CtrlEnd}},
        {"ctrl+end rxvt", "\x1b[8^", {key::CtrlEnd}},
        {"ctrl+end vt220", "\x1b[4;5~", {key::CtrlEnd}},
        {"shift+end is still End", "\x1b[1;2F", {key::End}},
        {"shift+tab", "\x1b[Z", {key::ShiftTab}},
        {"F1-F4 SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {key::F(1), key::F(2), key::F(3), key::F(4)}},
        {"F1-F5 vt220", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
         {key::F(1), key::F(2), key::F(3), key::F(4), key::F(5)}},
        {"F6-F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
         {key::F(6), key::F(7), key::F(8), key::F(9), key::F(10)}},
        {"F1-F5 Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
         {key::F(1), key::F(2), key::F(3), key::F(4), key::F(5)}},
        {"modified F keys", "\x1b[1;2P\x1b[15;5~", {key::F(1), key::F(5)}},
        {"keypad enter and digits", "\x1bOM\x1bOq\x1bOy", {key::Enter, '1', '9'}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Keys) << c.What;
}

// UTF-8 text comes back as code page 437 bytes: C3 A9 is U+00E9, which is 0x82. The smiley's byte
// there is 1, the same as Ctrl+A, so it must give no key. A broken UTF-8 lead is dropped without
// taking the 'a' after it. Literals are split before "a" and "b" because a hex escape would take
// these letters as further digits.
TEST(KeyDecoder, PlainBytes) {
    // clang-format off
    const Case cases[] = {
        {"text", "aZ9 ", {'a', 'Z', '9', ' '}},
        {"backspace as DEL or BS", "\x7f\x08", {key::Backspace, key::Backspace}},
        {"enter as CR or LF", "\r\n", {key::Enter, key::Enter}},
        {"tab", "\t", {key::Tab}},
        {"control keys pass", "\x03\x01", {3, 1}},
        {"NUL is nothing", std::string("\0", 1), {}},
        {"UTF-8 back to CP437", "\xc3\xa9\xc2\xb0\xc2\xbb\xe2\x94\x80", {0x82, 0xF8, 0xAF, 0xC4}},
        {"Greek look-alikes", "\xce\xbc\xce\xb2", {0xE6, 0xE1}},
        {"no CP437 glyph: ignored", "a\xe2\x82\xac" "b", {'a', 'b'}},
        {"smiley is not Ctrl+A", "\xe2\x98\xba", {}},
        {"broken UTF-8 dropped", "\xc3" "a\x80\xff" "b", {'a', 'b'}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Keys) << c.What;
}

// The 'q' or 'x' after a sequence shows where the decoder stopped: stopping early would let the
// rest through as typed text, stopping late would lose the letter. An X10 mouse report has exactly
// three bytes after "[M", taken as they are, so "#GR" types nothing and 0xC3 does not start a
// UTF-8 character.
TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
    // clang-format off
    const Case cases[] = {
        {"unknown tilde number", "a\x1b[99~b", {'a', 'b'}},
        {"unknown final", "\x1b[1;5u" "x", {'x'}},
        {"private reply", "\x1b[?62;22c" "x", {'x'}},
        {"cursor report with marker", "\x1b[>0;95;0c", {}},
        {"focus events", "\x1b[I\x1b[O", {}},
        {"SS3 unknown", "\x1bOz" "q", {'q'}},
        {"Linux console unknown", "\x1b[[Z" "q", {'q'}},
        {"over-long parameters", "\x1b[" + std::string(200, '1') + "~q", {'q'}},
        {"rxvt shift keys end at $", "\x1b[2$" "q", {key::Ins, 'q'}},
        {"OSC colour reply ended by BEL", "\x1b]11;rgb:0000/0000/aaaa\x07" "q", {'q'}},
        {"OSC ended by ESC \\", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\" "q", {'q'}},
        {"DCS reply ended by ESC \\", "\x1bP1$r0;1m\x1b\\" "q", {'q'}},
        {"APC reply", "\x1b_Gi=1;OK\x1b\\" "q", {'q'}},
        {"an Esc ends a string and starts a sequence", "\x1b]2;title\x1b[A" "q", {key::Up, 'q'}},
        {"a string cancelled by CAN", "\x1b]2;title\x18" "q", {'q'}},
        {"unterminated string dropped at the wait", "\x1b]11;rgb:00", {}},
        {"X10 mouse reports", "\x1b[M !!\x1b[M#GR" "q", {'q'}},
        {"X10 mouse report with bytes above 127", "\x1b[M\x20\xff\xc3" "q", {'q'}},
        {"SGR mouse report", "\x1b[<0;12;5M\x1b[<0;12;5m" "q", {'q'}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Keys) << c.What;
}

// Esc and a printable character or DEL give the single key Alt, and the character itself is not
// reported. Esc before Enter or another Esc is a key of its own. A sequence that is broken off or
// never finished gives nothing, not even an Esc.
TEST(KeyDecoder, EscapeAloneAndBeforeOtherKeys) {
    // clang-format off
    const Case cases[] = {
        {"lone Esc after the wait", "\x1b", {key::Esc}},
        {"two Esc", "\x1b\x1b", {key::Esc, key::Esc}},
        {"Alt+q: Esc and the letter in one read", "\x1bq", {key::Alt}},
        {"Alt+digit, Alt+Backspace", "\x1b" "1\x1b\x7f", {key::Alt, key::Alt}},
        {"Alt+letter between keys", "a\x1bGb", {'a', key::Alt, 'b'}},
        {"Esc then Enter", "\x1b\r", {key::Esc, key::Enter}},
        {"Esc then a sequence", "\x1b\x1b[A", {key::Esc, key::Up}},
        {"Esc breaks a sequence off", "\x1b[1;\x1b[B", {key::Down}},
        {"cut-off sequence at the wait: dropped", "\x1b[1;5", {}},
        {"cut-off SS3 at the wait: dropped", "\x1bO", {}},
        {"control byte ends a sequence", "\x1b[2\r", {key::Enter}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Keys) << c.What;
}

// Feeds each read in turn; an empty one stands for the Esc wait running
// out there (a real read is never empty: that is the terminal gone).
const std::string Wait;

std::vector<int> DecodeReads(const std::vector<std::string>& reads) {
    tui::KeyDecoder d;
    std::vector<int> keys;
    for (const std::string& r : reads) {
        if (r.empty())
            d.Timeout(keys);
        else
            d.Feed(r, keys);
    }
    // Settles what the last read left open, as Decode does, so that both give comparable results.
    d.Timeout(keys);
    return keys;
}

// The same bytes with the reads between two waits joined into one.
std::vector<std::string> JoinedBetweenWaits(const std::vector<std::string>& reads) {
    // Starts with one empty entry to collect reads in: {"a\x1b", "G"} becomes {"a\x1bG"}, while
    // {"\x1b", Wait, "q"} stays as it is. An entry that stays empty would be read as another wait,
    // so a list should not begin or end with Wait or have two in a row.
    std::vector<std::string> joined(1);
    for (const std::string& r : reads) {
        if (r.empty()) {
            joined.push_back(Wait);
            // Opens a new entry for the reads after the wait; joining them to those before it
            // would undo the wait.
            joined.emplace_back();
        } else {
            joined.back() += r;
        }
    }
    return joined;
}

TEST(KeyDecoder, EscAndAKeyAreAltUntilTheWaitRunsOutWhereverTheReadsEnd) {
    // In the last row the Esc that ends the first read and the 'x' that begins the second make one
    // Alt. Each 0x88 is a stray UTF-8 continuation byte and is dropped.
    const struct {
        const char* What;
        std::vector<std::string> Reads;
        std::vector<int> Keys;
    } cases[] = {
        // clang-format off
        {"the user pressed Esc, then typed a letter after the wait", {"\x1b", Wait, "q"}, {key::Esc, 'q'}},
        {"Alt+letter whose Esc ends a read", {"a\x1b", "G"}, {'a', key::Alt}},
        {"Alt+Backspace split", {"\x1b", "\x7f"}, {key::Alt}},
        {"a string's closing Esc, then a letter", {"\x1b]2;title\x1b", "q"}, {key::Alt}},
        {"Esc, then an arrow key split", {"\x1b", "\x1b", "[A"}, {key::Esc, key::Up}},
        {"Esc, then Enter split", {"\x1b", "\r"}, {key::Esc, key::Enter}},
        {"a sequence cut off by the wait", {"\x1b[", Wait, "A"}, {'A'}},
        // Found by the fuzzer: the split after the first Esc gave Esc and x
        // there, and Alt where the same bytes came in one read.
        {"two Alt+x among other keys", {"\x05\nx8\x1b", "x\x88\x1bx\x88"}, {5, key::Enter, 'x', '8', key::Alt, key::Alt}},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeReads(c.Reads), c.Keys) << c.What;
        // Only a wait may part an Esc from the key after it, so joining the reads must not change
        // the keys.
        EXPECT_EQ(DecodeReads(JoinedBetweenWaits(c.Reads)), c.Keys) << c.What << ", the reads joined";
    }
}

TEST(KeyDecoder, StringsAndMouseReportsSplitAcrossReads) {
    const std::string all =
        "\x1b]11;rgb:0000/0000/aaaa\x1b\\"
        "\x1b[M !!"
        "\x1bP>|xterm\x1b\\"
        "x";
    // The cuts at 0 and at the full length make one of the two reads empty, which Feed must take
    // as no input. Timeout is not called, so the 'x' has to come out as soon as it is fed.
    for (size_t cut = 0; cut <= all.size(); ++cut) {
        tui::KeyDecoder d;
        std::vector<int> keys;
        d.Feed(all.substr(0, cut), keys);
        d.Feed(all.substr(cut), keys);
        EXPECT_EQ(keys, std::vector<int>{'x'}) << "cut at " << cut;
    }
}

TEST(KeyDecoder, EscWaitFromEscdelay) {
    // clang-format off
    const struct {
        // A null pointer stands for the variable not being set. The whole text must be a number
        // from 0 to 10000: a sign, a leading space, a unit or a value too large gives the default.
        const char* Value;
        int Ms;
    } cases[] = {
        {nullptr, tui::DefaultEscWaitMs}, {"", tui::DefaultEscWaitMs}, {"250", 250}, {"0", 0},
        {"10000", 10000}, {"10001", tui::DefaultEscWaitMs}, {"99999999999999999999", tui::DefaultEscWaitMs},
        {"-5", tui::DefaultEscWaitMs}, {"25ms", tui::DefaultEscWaitMs}, {" 25", tui::DefaultEscWaitMs},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(tui::EscWaitMs(c.Value), c.Ms) << (c.Value ? c.Value : "(unset)");
    // The default survives a sequence split by a remote link (tens of
    // milliseconds) and still lets Esc feel immediate.
    EXPECT_GE(tui::DefaultEscWaitMs, 50);
    EXPECT_LE(tui::DefaultEscWaitMs, 100);
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
    // clang-format off
    const std::string all = "\x1b[1;5F" "\x1bOP" "\x1b[21~" "\xe2\x95\x90" "\x1b[[C" "x";
    // clang-format on
    const std::vector<int> expected = {key::CtrlEnd, key::F(1), key::F(10), 0xCD, key::F(3), 'x'};
    // Every cut into two reads, and one byte per read.
    for (size_t cut = 0; cut <= all.size(); ++cut) {
        // Cut at 1, for example, the first read is a lone Esc, which must be held until "[1;5F"
        // completes CtrlEnd. The bytes E2 95 90 are U+2550, so they give 0xCD wherever they are
        // cut.
        tui::KeyDecoder d;
        std::vector<int> keys;
        d.Feed(all.substr(0, cut), keys);
        d.Feed(all.substr(cut), keys);
        EXPECT_EQ(keys, expected) << "cut at " << cut;
        EXPECT_FALSE(d.Waiting());
    }
    tui::KeyDecoder d;
    std::vector<int> keys;
    for (char c : all) d.Feed(std::string(1, c), keys);
    EXPECT_EQ(keys, expected);
}

TEST(KeyDecoder, WaitsOnlyWhileASequenceIsOpen) {
    tui::KeyDecoder d;
    std::vector<int> keys;
    d.Feed("a", keys);
    EXPECT_FALSE(d.Waiting());
    d.Feed("\x1b", keys);
    EXPECT_TRUE(d.Waiting());
    EXPECT_EQ(keys, std::vector<int>{'a'});  // the Esc is held back
    d.Feed("[", keys);
    EXPECT_TRUE(d.Waiting());
    d.Feed("6~", keys);
    EXPECT_FALSE(d.Waiting());
    EXPECT_EQ(keys, (std::vector<int>{'a', key::PgDn}));
    // Two of the three bytes of a UTF-8 character: the decoder also waits for the rest of a
    // character, not only for an escape sequence.
    d.Feed("\xe2\x95", keys);
    EXPECT_TRUE(d.Waiting());
}

TEST(KeyDecoder, ValidKeyCodes) {
    for (int k : {1, 27, 255, key::Up, key::CtrlEnd, key::ShiftTab, key::F(1), key::F(10), key::Alt})
        EXPECT_TRUE(tui::IsValidKeyCode(k)) << k;
    // 0 and 256 lie just outside the plain byte codes. Having the Ext bit is not enough either:
    // Ext | 70 and F(11) are refused, because only the keys the program knows count.
    for (int k : {0, -1, 256, key::Ext | 70, key::F(11), key::Ext | 0x1FF, 0x300})
        EXPECT_FALSE(tui::IsValidKeyCode(k)) << k;
}

}  // namespace
