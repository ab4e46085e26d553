// libFuzzer entry for the key decoder: the first byte picks the read sizes,
// the rest is the byte stream. Every key must be a valid code and the split
// into reads must not change the keys.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/support/key_codes.h"
#include "tui/key_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    size_t step = 1 + data[0] % 16;
    ++data;
    --size;
    tui::KeyDecoder whole, pieces;
    std::vector<int> a, b;
    whole.Feed(data, size, a);
    whole.Timeout(a);
    for (size_t at = 0; at < size; at += step) pieces.Feed(data + at, size - at < step ? size - at : step, b);
    pieces.Timeout(b);
    if (a != b) std::abort();
    for (int k : a)
        if (!tui::IsValidKeyCode(k)) std::abort();
    return 0;
}
