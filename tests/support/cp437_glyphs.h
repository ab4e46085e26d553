// The code point a CP437 byte is shown as on a UTF-8 terminal, read back
// from the bytes the output writes for it (tui::AppendCp437AsUtf8).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tui/cp437.h"

namespace tui {

inline char32_t Cp437ToUnicode(uint8_t byte) {
    std::string bytes;
    AppendCp437AsUtf8(bytes, byte);
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    const size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = more ? lead & (0x3Fu >> more) : lead;
    for (size_t i = 1; i <= more && i < bytes.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3Fu);
    return cp;
}

}  // namespace tui
