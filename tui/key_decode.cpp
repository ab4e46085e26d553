#include "tui/key_decode.h"

#include "tui/cp437.h"
#include "tui/keys.h"

namespace tui {

namespace {

constexpr uint8_t EscByte = 0x1B;
constexpr size_t LongestSequence = 32;  // longer ones are nobody's key

// The numbers of a sequence's parameters ("1;5" -> 1 and 5; an empty one
// counts as 0): the first two and the last are all any key needs, kept
// without building a list for every key.
struct Numbers {
    explicit Numbers(const std::string& params) {
        int n = 0;
        for (char c : params) {
            if (c == ';' || c == ':') {
                Keep(n);
                n = 0;
                ++Count;
            } else if (c >= '0' && c <= '9') {
                if (n < 10000) n = n * 10 + (c - '0');
            }
        }
        Keep(n);
        Last = n;
    }
    size_t Count = 1;
    int First = 0, Second = 0, Last = 0;

private:
    void Keep(int n) {
        if (Count == 1) First = n;
        if (Count == 2) Second = n;
    }
};

// The xterm modifier parameter is 1 + (shift 1, alt 2, ctrl 4).
bool IsCtrl(int modifier) { return modifier > 1 && ((modifier - 1) & 4); }
bool HasCtrl(const Numbers& n) { return n.Count > 1 && IsCtrl(n.Second); }

// Serves both CSI and SS3 endings; on 0 the callers push no key.
int ArrowOrHome(uint8_t final) {
    switch (final) {
    case 'A':
    case 'a': return key::Up;
    case 'B':
    case 'b': return key::Down;
    case 'C':
    case 'c': return key::Right;
    case 'D':
    case 'd': return key::Left;
    case 'H': return key::Home;
    case 'F': return key::End;
    case 'P': return key::F(1);
    case 'Q': return key::F(2);
    case 'R': return key::F(3);
    case 'S': return key::F(4);
    default: return 0;
    }
}

// The "CSI n ~" family (also rxvt's ^ for Ctrl, $ for Shift, @ for both).
int TildeKey(int n, bool ctrl) {
    switch (n) {
    case 1:
    case 7: return key::Home;
    case 2: return key::Ins;
    case 3: return key::Del;
    case 4:
    case 8: return ctrl ? key::CtrlEnd : key::End;
    case 5: return key::PgUp;
    case 6: return key::PgDn;
    default: break;
    }
    // The numbering skips 16: 15 is F5, 17 is F6 and 21 is F10.
    if (n >= 11 && n <= 15) return key::F(n - 10);
    if (n >= 17 && n <= 21) return key::F(n - 11);
    return 0;
}

}  // namespace

// An unset, empty or non-numeric value, or one above 10000, gives the default; "0" is accepted as
// 0. The limit is tested after each digit, so ms cannot overflow.
int EscWaitMs(const char* escdelay) {
    if (!escdelay || !*escdelay) return DefaultEscWaitMs;
    long ms = 0;
    for (const char* c = escdelay; *c; ++c) {
        if (*c < '0' || *c > '9') return DefaultEscWaitMs;
        ms = ms * 10 + (*c - '0');
        if (ms > 10000) return DefaultEscWaitMs;
    }
    return static_cast<int>(ms);
}

void KeyDecoder::Feed(const uint8_t* data, size_t size, std::vector<int>& keys) {
    for (size_t i = 0; i < size; ++i) Byte(data[i], keys);
}

// Silence is what tells a lone Esc from the start of a sequence. Any other half-received sequence
// is dropped without a key.
void KeyDecoder::Timeout(std::vector<int>& keys) {
    if (state_ == State::Escape) keys.push_back(key::Esc);
    Reset();
}

void KeyDecoder::Reset() {
    state_ = State::Ground;
    params_.clear();
    private_ = false;
    utf8_ = 0;
    bytesLeft_ = 0;
}

void KeyDecoder::Ground(uint8_t b, std::vector<int>& keys) {
    Reset();
    if (b == EscByte) {
        state_ = State::Escape;
    } else if (b == 0x7F || b == 0x08) {
        keys.push_back(key::Backspace);
    } else if (b == '\r' || b == '\n') {
        keys.push_back(key::Enter);
    } else if (b == 0) {
        // Ctrl+Space and friends: nothing the program knows
    } else if (b < 0x80) {
        keys.push_back(b);
    } else if (b >= 0xC2 && b <= 0xDF) {
        state_ = State::Utf8, utf8_ = b & 0x1F, bytesLeft_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        state_ = State::Utf8, utf8_ = b & 0x0F, bytesLeft_ = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
        state_ = State::Utf8, utf8_ = b & 0x07, bytesLeft_ = 3;
    }
    // other bytes >= 0x80 are stray UTF-8 pieces: dropped
}

void KeyDecoder::Byte(uint8_t b, std::vector<int>& keys) {
    switch (state_) {
    case State::Ground: Ground(b, keys); return;

    case State::Escape:
        if (b == '[') {
            state_ = State::Csi;
        } else if (b == 'O') {
            state_ = State::Ss3;
        } else if (b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X') {
            state_ = State::String;  // OSC, DCS, APC, PM, SOS: a reply, never a key
        } else if (b >= 0x20 && b <= 0x7F) {
            // Within the wait: Alt and the key, sent together, however the
            // link cut them into reads. After the wait the Esc was already
            // given on its own (Timeout) and this byte is read afresh.
            keys.push_back(key::Alt);
            Reset();
        } else {
            // Esc, then a control key or a character beyond ASCII: two keys
            keys.push_back(key::Esc);
            Ground(b, keys);
        }
        return;

    case State::String:
        if (b == 0x07 || b == 0x18 || b == 0x1A) {
            Reset();  // BEL ends it; CAN and SUB cancel it
        } else if (b == EscByte) {
            state_ = State::StringEscape;
        }
        return;

    case State::StringEscape:
        if (b == '\\') {
            Reset();  // ST
        } else {
            state_ = State::Escape;  // the string ended at that Esc: a new sequence
            Byte(b, keys);
        }
        return;

    case State::MouseX10:
        if (--bytesLeft_ == 0) Reset();  // button, column, row: any bytes at all
        return;

    case State::Csi:
        if (b == '[' && params_.empty() && !private_) {
            state_ = State::CsiLinux;
        } else if (b >= 0x30 && b <= 0x3F) {
            if (b >= '<') private_ = true;
            if (params_.size() <= LongestSequence) params_ += static_cast<char>(b);
        } else if (b == '$' && !private_) {
            FinishCsi(b, keys);  // rxvt ends Shift+key with $
        } else if (b >= 0x20 && b <= 0x2F) {
            if (params_.size() <= LongestSequence) params_ += static_cast<char>(b);
        } else if (b == 'M' && params_.empty() && !private_) {
            state_ = State::MouseX10;  // X10 mouse report: three raw bytes follow
            bytesLeft_ = 3;
        } else if (b >= 0x40 && b <= 0x7E) {
            FinishCsi(b, keys);
        } else {
            Ground(b, keys);  // a cut-off sequence: drop it, take the byte afresh
        }
        return;

    case State::CsiLinux:
        if (b >= 0x40 && b <= 0x7E) {
            if (b >= 'A' && b <= 'E') keys.push_back(key::F(b - 'A' + 1));
            Reset();
        } else {
            Ground(b, keys);
        }
        return;

    case State::Ss3:
        if ((b >= '0' && b <= '9') || b == ';') {
            if (params_.size() <= LongestSequence) params_ += static_cast<char>(b);
        } else if (b >= 0x40 && b <= 0x7E) {
            FinishSs3(b, keys);
        } else {
            Ground(b, keys);
        }
        return;

    case State::Utf8:
        if ((b & 0xC0) != 0x80) {
            Ground(b, keys);
            return;
        }
        utf8_ = (utf8_ << 6) | (b & 0x3F);
        if (--bytesLeft_ == 0) {
            int c = UnicodeToCp437(utf8_);
            if (c >= 0x80) keys.push_back(c);
            Reset();
        }
        return;
    }
}

void KeyDecoder::FinishCsi(uint8_t final, std::vector<int>& keys) {
    bool unusable = private_ || params_.size() > LongestSequence;
    const Numbers n(params_);
    Reset();
    if (unusable) return;
    int k = 0;
    switch (final) {
    case 'Z': k = key::ShiftTab; break;
    case '~':
    case '^':
    case '$':
    case '@': k = TildeKey(n.First, final == '^' || final == '@' || HasCtrl(n)); break;
    default:
        k = ArrowOrHome(final);
        if (k == key::End && HasCtrl(n)) k = key::CtrlEnd;
        break;
    }
    if (k) keys.push_back(k);
}

void KeyDecoder::FinishSs3(uint8_t final, std::vector<int>& keys) {
    const bool ctrl = IsCtrl(Numbers(params_).Last);
    Reset();
    int k = 0;
    if (final >= 'p' && final <= 'y') {
        k = '0' + (final - 'p');  // keypad digits in application mode
    } else {
        switch (final) {
        case 'M': k = key::Enter; break;
        case 'j': k = '*'; break;
        case 'k': k = '+'; break;
        case 'm': k = '-'; break;
        case 'n': k = '.'; break;
        case 'o': k = '/'; break;
        case 'X': k = '='; break;
        default:
            k = ArrowOrHome(final);
            if (k == key::End && ctrl) k = key::CtrlEnd;
        }
    }
    if (k) keys.push_back(k);
}

}  // namespace tui
