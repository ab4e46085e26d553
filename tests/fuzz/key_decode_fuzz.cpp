// libFuzzer entry for the key decoder. The first byte picks the read size,
// the second which reads the Esc wait runs out after (bit i for read i,
// repeating every eight reads); the rest is the byte stream. Every key must
// be a valid code, and the keys may depend on the bytes and on where the
// wait ran out, never on how the bytes between two such waits were cut
// into reads: the same bursts fed whole must give the same keys.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/support/key_codes.h"
#include "tui/key_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t step = 1 + data[0] % 16;
    const uint8_t waitsAfter = data[1];
    data += 2;
    size -= 2;
    tui::KeyDecoder whole, pieces;
    std::vector<int> a, b;
    size_t burstStart = 0;
    size_t read = 0;
    for (size_t at = 0; at < size; at += step, ++read) {
        const size_t len = size - at < step ? size - at : step;
        pieces.Feed(data + at, len, b);
        const bool last = at + len == size;
        if (last || (waitsAfter >> (read % 8)) & 1) {
            // The wait is only ever awaited while a sequence is open.
            if (pieces.Waiting()) pieces.Timeout(b);
            whole.Feed(data + burstStart, at + len - burstStart, a);
            if (whole.Waiting()) whole.Timeout(a);
            burstStart = at + len;
        }
    }
    if (a != b || whole.Waiting() || pieces.Waiting()) std::abort();
    for (int k : a)
        if (!tui::IsValidKeyCode(k)) std::abort();
    return 0;
}
