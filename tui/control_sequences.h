// Writing control sequences (CSI n X) with the fewest digits, and what they
// cost: the parts of the output encoder compare ways of reaching a cell or
// moving lines by their bytes before writing one of them.
#pragma once
#include <string>

namespace tui {

inline int DecimalDigits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// Bytes of "ESC [ n X" with n left out when it is 1 (the default).
inline int CsiCost(int n) { return 3 + (n == 1 ? 0 : DecimalDigits(n)); }

inline void AppendNumber(std::string& out, int n) {
    if (n >= 100) out.push_back(static_cast<char>('0' + n / 100));
    if (n >= 10) out.push_back(static_cast<char>('0' + n / 10 % 10));
    out.push_back(static_cast<char>('0' + n % 10));
}

inline void AppendCsi(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n != 1) AppendNumber(out, n);
    out.push_back(final);
}

// Shifting between the normal set (G0) and the line-drawing set (G1).
constexpr char ShiftOut = 0x0E, ShiftIn = 0x0F;

}  // namespace tui
