// Random keys over the whole program: no sequence may crash it, hang it, or
// leave a window or a form behind when a screen returns to the desktop.
//
// KORVANE_SOAK_SEED and KORVANE_SOAK_KEYS choose the run; a failure names
// its seed and key number, and the same seed replays it exactly.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "shell/app.h"
#include "tests/support/screen_fixture.h"

using namespace shell;

namespace {

// clang-format off
const std::vector<std::pair<char, char>> MenuEntries = {
    {'L', 'L'}, {'M', 'M'}, {'G', 'B'}, {'G', 'S'}, {'G', 'U'}, {'G', 'O'}, {'G', 'A'}, {'G', 'V'},
    {'G', 'P'}, {'G', 'H'}, {'G', 'D'}, {'G', 'F'}, {'R', 'M'}, {'R', 'P'}, {'R', 'F'}, {'R', 'E'},
    {'R', 'G'}, {'R', 'K'}, {'R', 'R'}, {'R', 'U'}, {'R', 'A'}, {'R', 'T'}, {'P', 'C'}, {'P', 'P'},
    {'S', 'C'}, {'S', 'M'}, {'Q', 'Q'}};
// clang-format on

// clang-format off
const int SpecialKeys[] = {key::Enter, key::Esc, key::Tab, key::ShiftTab, key::Up, key::Down, key::Left,
                           key::Right, key::Home, key::End, key::PgUp, key::PgDn, key::Ins, key::Del,
                           key::Backspace, key::CtrlEnd, key::F(1), key::F(2), key::F(3), key::F(4), key::F(5),
                           key::F(6), key::F(7), key::F(8), key::F(9), key::F(10)};
// clang-format on

// A backend that makes up the next key when asked, and checks the desktop
// when the menu bar first waits after a screen returned.
class RandomKeys : public tui::Headless {
public:
    RandomKeys(unsigned keySeed, long limit) : rng_(keySeed), limit_(limit) {}

    int ReadKey() override {
        LastRead = std::chrono::steady_clock::now().time_since_epoch().count();
        if (checkDesktop_) CheckDesktop();
        if (pending_.empty()) {
            if (Sent >= limit_) throw tui::KeysExhausted();
            NextKeys();
        }
        int k = pending_.front();
        pending_.erase(pending_.begin());
        ++Sent;
        return k;
    }

    // The main loop drew the desktop and is about to run the menu.
    void AtDesktop() {
        ++Desktops;
        EXPECT_EQ(tui::OpenWindowCount(), 0) << Where();
        EXPECT_FALSE(FormIsBuilt()) << Where();
        desktop_ = Dump();
        checkDesktop_ = true;
        atDesktop_ = true;
    }

    std::string Where() const { return "seed " + std::to_string(Seed) + ", key " + std::to_string(Sent); }

    unsigned Seed = 0;
    long Sent = 0;
    int Desktops = 0;
    std::set<std::pair<char, char>> Entered;
    std::atomic<long long> LastRead{0};

private:
    void CheckDesktop() {
        checkDesktop_ = false;
        // The bar is on row 1; everything under it is the desktop as drawn.
        std::string now = Dump();
        EXPECT_EQ(now.substr(81), desktop_.substr(81)) << Where();
        EXPECT_EQ(Text(1, 3, 8), "Lighting") << Where();
        EXPECT_EQ(Text(1, 60, 4), "Quit") << Where();
    }

    void NextKeys() {
        std::uniform_int_distribution<int> pct(0, 99);
        if (atDesktop_) {
            atDesktop_ = false;
            // Mostly go straight into a screen; Quit rarely, so runs are long.
            std::uniform_int_distribution<size_t> pick(0, MenuEntries.size() - 1);
            auto e = MenuEntries[pick(rng_)];
            if (e.first == 'Q' && pct(rng_) < 80) e = MenuEntries[pick(rng_) % (MenuEntries.size() - 1)];
            Entered.insert(e);
            pending_ = {e.first, e.second};
            // Some visits are short, some go deep into a screen's forms and lists.
            const int escPerMille[] = {10, 30, 60};
            escRate_ = escPerMille[pct(rng_) % 3];
            return;
        }
        std::uniform_int_distribution<int> perMille(0, 999);
        if (perMille(rng_) < escRate_) {
            pending_ = {key::Esc};
            return;
        }
        int p = pct(rng_);
        if (p < 45) {
            std::uniform_int_distribution<size_t> pick(0, std::size(SpecialKeys) - 1);
            pending_ = {SpecialKeys[pick(rng_)]};
        } else if (p < 75) {
            std::uniform_int_distribution<int> digit('0', '9');
            pending_ = {digit(rng_)};
            if (pct(rng_) < 20) pending_.push_back('.');
        } else {
            std::uniform_int_distribution<int> ch(32, 126);
            pending_ = {ch(rng_)};
        }
    }

    std::mt19937 rng_;
    long limit_;
    std::vector<int> pending_;
    std::string desktop_;
    bool checkDesktop_ = false;
    bool atDesktop_ = false;
    int escRate_ = 30;
};

RandomKeys* current = nullptr;
void Observe() { current->AtDesktop(); }

long EnvLong(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

}  // namespace

TEST(Soak, RandomKeysOverEveryScreen) {
    const unsigned seed = static_cast<unsigned>(EnvLong("KORVANE_SOAK_SEED", 20261222));
    const long keys = EnvLong("KORVANE_SOAK_KEYS", 20000);

    char dir[] = "/tmp/korvane-soak-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);

    ResetScreenState();
    RandomKeys device(seed, keys);
    device.Seed = seed;
    current = &device;
    SetDesktopObserver(Observe);

    // A watchdog: a screen that stops reading keys is a hang.
    std::atomic<bool> done{false};
    device.LastRead = std::chrono::steady_clock::now().time_since_epoch().count();
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            auto idle = std::chrono::steady_clock::now().time_since_epoch().count() - device.LastRead.load();
            if (idle > std::chrono::steady_clock::duration(std::chrono::seconds(10)).count()) {
                std::fprintf(stderr, "no key read for 10 s: %s\n", device.Where().c_str());
                std::abort();
            }
        }
    });

    auto start = std::chrono::steady_clock::now();
    int runs = 0;
    while (device.Sent < keys) {
        ++runs;
        bool quit = device.Run(RunKorvane);
        if (!quit) break;
        if (::testing::Test::HasFailure()) break;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    watchdog.join();
    SetDesktopObserver(nullptr);
    current = nullptr;
    ResetScreenState();
    std::remove("korvane9.ini");
    EXPECT_EQ(chdir(old), 0);
    rmdir(dir);

    std::printf(
        "soak: seed %u, %ld keys in %.2f s (%.0f keys/s), %d returns to the desktop, %d runs, %zu of %zu menu "
        "entries\n",
        seed, device.Sent, seconds, static_cast<double>(device.Sent) / (seconds > 0 ? seconds : 1), device.Desktops,
        runs, device.Entered.size(), MenuEntries.size());
    if (keys >= 20000) {
        EXPECT_EQ(device.Entered.size(), MenuEntries.size()) << "not every menu item was entered";
    }
}
