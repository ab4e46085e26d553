// Bounded, seeded fuzzing of the key decoder: whatever bytes a terminal
// sends or a user pastes give only valid keys.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/key_codes.h"
#include "tui/key_decode.h"

namespace {

// Random bytes weighted towards the ones that steer the decoder.
std::string RandomKeyBytes(std::mt19937& rng, size_t n) {
    static const char steering[] = "\x1b\x1b\x1b[[[OOO0123456789;;~~^$@ABCDFHPQRSZMpqyz?>\x7f\x08\r\n\t";
    std::string s;
    s.reserve(n);
    while (s.size() < n) {
        unsigned pick = static_cast<unsigned>(rng() % 10);
        if (pick < 6) {
            s += steering[rng() % (sizeof steering - 1)];
        } else if (pick < 8) {
            s += static_cast<char>(0xC0 + rng() % 0x36);  // UTF-8 leads
            s += static_cast<char>(0x80 + rng() % 0x40);
        } else {
            s += static_cast<char>(rng() & 0xFF);
        }
    }
    return s;
}

TEST(KeyDecoderFuzz, AnyBytesGiveOnlyValidKeysWhateverTheReadSizes) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 40; ++round) {
        const std::string bytes = RandomKeyBytes(rng, 5000);

        // All in one read.
        tui::KeyDecoder whole;
        std::vector<int> once;
        whole.Feed(bytes, once);
        whole.Timeout(once);

        // The same bytes in random chunks, 1 to 40 bytes each, cut anywhere
        // (just after an Esc too: the next chunk comes within the wait).
        tui::KeyDecoder pieces;
        std::vector<int> chunked;
        for (size_t at = 0; at < bytes.size();) {
            size_t len = 1 + rng() % 40;
            pieces.Feed(bytes.substr(at, len), chunked);
            at += len;
        }
        pieces.Timeout(chunked);

        ASSERT_EQ(once, chunked) << "round " << round << ": the split into reads changed the keys";
        EXPECT_FALSE(whole.Waiting());
        for (int k : once) ASSERT_TRUE(tui::IsValidKeyCode(k)) << "round " << round << " key " << k;
    }
}

TEST(KeyDecoderFuzz, TimeoutsAnywhereKeepKeysValidAndTheDecoderUsable) {
    std::mt19937 rng(77);
    tui::KeyDecoder d;
    for (int round = 0; round < 2000; ++round) {
        std::vector<int> keys;
        d.Feed(RandomKeyBytes(rng, 1 + rng() % 60), keys);
        if (rng() % 3 == 0) d.Timeout(keys);
        for (int k : keys) ASSERT_TRUE(tui::IsValidKeyCode(k)) << k;
    }
    // After any garbage, a wait and a key sequence read as that key.
    std::vector<int> keys;
    d.Timeout(keys);
    keys.clear();
    d.Feed("\x1b[6~x", keys);
    EXPECT_EQ(keys, (std::vector<int>{0x100 | 81, 'x'}));
}

}  // namespace
