// Scripted backend for tests: keys come from a queue, the screen is read
// back cell by cell, sounds are counted. When the script runs out, ReadKey
// throws KeysExhausted so that the code under test unwinds instead of
// waiting for ever.
#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tui/backend.h"
#include "tui/keys.h"

namespace tui {

struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("key script ran out") {}
};

struct ToneCall {
    int Frequency;
    double Ticks;
};

class Headless : public Backend {
public:
    Headless();            // installs itself as the device and clears the screen
    ~Headless() override;  // puts back the device that was there before

    // Queue keys: codes from tui/keys.h, or plain text typed key by key.
    Headless& Keys(std::initializer_list<int> keys);
    Headless& Key(int k);
    Headless& Type(const std::string& text);
    size_t Pending() const { return keys_.size(); }

    // Runs f; true if it returned by itself, false if the keys ran out.
    bool Run(const std::function<void()>& f);

    // Reading the screen (1-based rows and columns; text in CP437 bytes).
    std::string Row(int row) const;
    std::string Text(int row, int col, int length) const;
    const Cell& At(int row, int col) const;
    int Fore(int row, int col) const { return At(row, col).Attr & 0x0F; }
    int Back(int row, int col) const { return (At(row, col).Attr >> 4) & 0x07; }
    std::string Dump() const;  // the whole screen, for failure messages

    int Beeps = 0;
    std::vector<ToneCall> Tones;
    int KeysRead = 0;

    int ReadKey() override;
    void Flush(const Screen&) override {}
    void Beep() override { ++Beeps; }
    void Tone(int frequency, double ticks) override { Tones.push_back({frequency, ticks}); }

private:
    std::deque<int> keys_;
    Backend* previous_;
};

}  // namespace tui
