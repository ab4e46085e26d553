// Turns the bytes a terminal sends for keys into the program's key codes
// (tui/keys.h). Knows the escape sequences of xterm, tmux/screen, rxvt and
// the Linux console; swallows any other escape sequence whole so that none
// of it shows up as typed characters; turns UTF-8 back into CP437.
//
// A lone Esc and the start of a sequence begin with the same byte: the
// caller feeds what it reads, one Feed per read, and, when no byte has come
// for EscWaitMs with a sequence still open, calls Timeout(). Esc and a
// printable key before that wait runs out are Alt with that key (key::Alt).
// Only the bytes and the timeouts decide the keys, never where one read
// ended and the next began: a link may split a key's bytes anywhere.
//
// Terminal strings (OSC, DCS, APC, PM, SOS: up to BEL or ESC \) and X10
// mouse reports (CSI M and three bytes) are swallowed whole as well.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tui {

// The lone-Esc wait when ESCDELAY does not set one: long enough for a
// sequence split by a slow or busy remote link, short enough that Esc
// still feels immediate.
constexpr int DefaultEscWaitMs = 100;
// The lone-Esc wait in milliseconds for the value of ESCDELAY (null when
// unset): a whole number of milliseconds up to 10000, else the default.
int EscWaitMs(const char* escdelay);

class KeyDecoder {
public:
    // Decodes bytes; every finished key is appended to keys.
    void Feed(const uint8_t* data, size_t size, std::vector<int>& keys);
    void Feed(const std::string& bytes, std::vector<int>& keys) {
        Feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), keys);
    }
    // No more bytes came: a lone Esc is Esc, a cut-off sequence is dropped.
    void Timeout(std::vector<int>& keys);
    // True while bytes are held back waiting for the rest of a sequence.
    bool Waiting() const { return state_ != State::Ground; }

private:
    enum class State { Ground, Escape, Csi, CsiLinux, Ss3, Utf8, String, StringEscape, MouseX10 };
    void Byte(uint8_t b, std::vector<int>& keys);
    void Ground(uint8_t b, std::vector<int>& keys);
    void FinishCsi(uint8_t final, std::vector<int>& keys);
    void FinishSs3(uint8_t final, std::vector<int>& keys);
    void Reset();

    State state_ = State::Ground;
    std::string params_;    // parameter and intermediate bytes of a sequence
    bool private_ = false;  // sequence has a private marker (? > < =): a reply, not a key
    char32_t utf8_ = 0;
    int bytesLeft_ = 0;  // UTF-8 continuation bytes, or mouse report bytes, still to come
};

}  // namespace tui
