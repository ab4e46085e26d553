// A scripted session over the whole program: every calculator entered from
// the menu bar with its worked example typed in, the reference tables
// paged with End and PgDn, then Quit. The measuring tool times it and counts
// its terminal output; the terminal output test replays it.
//
// Each `See` is a text the screen must show when the next key is read, so
// a session that has drifted off its screens is caught instead of measured.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tui/keys.h"

namespace bench {

struct Script {
    std::vector<int> Keys;
    // (number of keys read so far, text on the screen at that moment)
    std::vector<std::pair<size_t, std::string>> Checks;

    Script& K(std::initializer_list<int> ks) {
        Keys.insert(Keys.end(), ks);
        return *this;
    }
    Script& Times(int n, int k) {
        Keys.insert(Keys.end(), static_cast<size_t>(n), k);
        return *this;
    }
    Script& Type(const char* text) {
        for (const char* c = text; *c; ++c) Keys.push_back(static_cast<unsigned char>(*c));
        return *this;
    }
    Script& Fields(std::initializer_list<const char*> texts) {
        for (const char* t : texts) Type(t).K({key::Enter});
        return *this;
    }
    Script& See(const char* text) {
        Checks.emplace_back(Keys.size(), text);
        return *this;
    }
    // Picks from a list opened by a function key: `downs` times Down, Enter.
    Script& Pick(int fkey, const char* listText, int downs) {
        K({fkey}).See(listText).Times(downs, key::Down);
        return K({key::Enter});
    }
};

// Follows a run of a script: called as each key is about to be read, with
// the screen's text, it says what the screen lacks ("" while all is well).
class Follower {
public:
    explicit Follower(const Script& s) : script_(s) {}
    std::string AtKey(size_t keysRead, const std::string& screen) {
        std::string lacking;
        for (; next_ < script_.Checks.size() && script_.Checks[next_].first == keysRead; ++next_)
            if (lacking.empty() && screen.find(script_.Checks[next_].second) == std::string::npos)
                lacking = "after key " + std::to_string(keysRead) + " the screen lacks \"" +
                          script_.Checks[next_].second + "\"";
        return lacking;
    }

private:
    const Script& script_;
    size_t next_ = 0;
};

inline Script Session() {
    Script s;
    s.See("KORVANE Ver. 9.0");

    // The menu bar: walk a pull-down and across the titles.
    s.K({'G', key::Down, key::Down, key::Down, key::Up, key::Esc, key::Right, key::Right, key::Left, key::Esc});

    // General: every item with its worked example.
    s.K({'G', 'B'}).See("BOX FILL & SIZING");
    s.K({key::Enter, key::Enter}).Fields({"4", "2"}).K({key::Enter, key::Enter, key::Enter}).Fields({"1"});
    s.See("DEVICE # 1").Fields({"12"}).K({key::Enter}).Fields({"y"}).K({key::Enter}).Fields({"y"});
    s.See("Equipment Ground Conductors").Fields({"14", "n"}).See("21.25");
    s.K({key::Esc}).See("KORVANE Ver. 9.0");

    s.K({'G', 'S'}).See("Select Largest Conduit in one end of the box.");
    s.K({key::Down, key::Down, key::Down, key::Enter}).See("Minimum Box Length For Straight Pull = 10 Inches.");
    s.K({key::Enter, key::End, key::Enter}).See("Minimum Box Length For Straight Pull = 32 Inches.");
    s.K({key::Esc}).See("KORVANE Ver. 9.0");

    s.K({'G', 'U'}).See("JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL");
    s.K({key::Enter, key::Enter, key::Enter, key::Enter}).Fields({"1", "2"}).See("15.5 x 15.5");
    s.K({key::Esc}).See("KORVANE Ver. 9.0");

    s.K({'G', 'O'}).See("COST TO OPERATE").Fields({"100", "8", "30"}).See("$2.40");
    s.K({key::Esc}).See("KORVANE Ver. 9.0");

    s.K({'G', 'A'}).See("Amperes When Volts, VA And PF Are Known").Fields({"3", "208", "10000", "90"}).See("30.88");
    s.K({key::Esc});
    s.K({'G', 'V'}).See("VA When Volts, Amps & PF Are Known").Fields({"3", "480", "10", "80"}).See("6643.20");
    s.K({key::Esc});
    s.K({'G', 'P'}).See("MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN").Fields({"3", "460", "10", "85", "90"});
    s.See("12.3").K({key::Esc});
    s.K({'G', 'H'}).See("MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN").Fields({"3", "460", "14", "85", "90"});
    s.See("   11 ").K({key::Esc}).See("KORVANE Ver. 9.0");

    s.K({'G', 'D'}).See("VOLTAGE DROP CALCULATION - SINGLE PHASE").Fields({"100", "120", "20", "12", "C"});
    s.See("112.28 Volts").See("6.43 Percent").K({key::Esc});

    s.K({'G', 'F'}).See("POWER FACTOR CORRECTION - SINGLE PHASE").Fields({"240", "50", "9.6", "95"});
    s.See("4.048769").K({key::Esc}).See("KORVANE Ver. 9.0");

    // Motor circuit: the nameplate, then every list.
    s.K({'M', 'M'}).See("MOTOR CIRCUIT SPECIFICATION").Fields({"27", "1.15", "40", "80"});
    s.Pick(key::F(2), "Select Motor Type", 0).Pick(key::F(3), "Select Start Method", 0);
    s.Pick(key::F(4), "Select Volts", 5).Pick(key::F(5), "Select HP", 9).Pick(key::F(6), "B To E", 1);
    s.Pick(key::F(7), "Location", 6).Pick(key::F(8), "Select Ambient Temperature", 0);
    s.Pick(key::F(9), "Non Timedelay Fuse", 3).See("87.50 Amps:   Next Std. Size = 90 Amps");
    s.K({key::F(1)}).See("CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS").K({key::Esc});
    s.See("MOTOR CIRCUIT SPECIFICATION").K({key::Esc}).See("KORVANE Ver. 9.0");

    // Lighting: the room, then fixture class, kind and type.
    s.K({'L', 'L'}).See("LIGHTING CALCS - ZONAL CAVITY METHOD");
    s.Fields({"40", "30", "10", "10", "2.5", "50", "80", "50", "20"}).See("Percent Floor Effective Reflectance . : 19");
    s.K({key::F(2)}).See("Built-in Fixture Type").K({key::Enter}).See("Hi-Intensity Discharge");
    s.K({key::Down, key::Enter}).See("2 x 4 Lay-in (4 F40 Lamps)").K({key::Down, key::Down, key::Enter});
    s.See("Calculated Number Of Fixtures Required:  11").K({key::Esc}).See("KORVANE Ver. 9.0");

    // Pipe & Wire: both selectors.
    s.K({'P', 'P'}).See("PIPE & WIRE SELECTOR").Fields({"3", "40", "240", "100"});
    s.Pick(key::F(2), "Select Circuit Type", 0).Pick(key::F(3), "Wire Type", 6);
    s.Pick(key::F(4), "Select Ambient Temperature", 1).See("1/2 Inch").See("233.89");
    s.K({key::Esc}).See("KORVANE Ver. 9.0");

    s.K({'P', 'C'}).See("CONDUIT FILL CALCULATION").K({key::Down, key::Down, key::Down}).Type("1");
    s.K({key::Tab}).Type("3").K({key::F(2)}).See("REQUIRED TRADE SIZE CONDUIT = 1/2 Inch");
    s.K({'x'}).See("F2 = Calculate").K({key::Esc}).See("KORVANE Ver. 9.0");

    // Reference: the long tables paged through, the fixed screens opened.
    s.K({'R', 'A'}).See("CONDUCTOR AMPACITIES - NEC Table 310-16").K({key::PgDn, key::PgDn, key::End});
    s.See("temperature and for the number of conductors have been applied.");
    s.K({key::Up, key::Home, key::Esc}).See("KORVANE Ver. 9.0");
    s.K({'R', 'K'}).See("KW / AMPERE TABLES").K({key::PgDn, key::PgDn, key::End, key::PgUp, key::Esc});
    s.K({'R', 'R'}).See("TRANSFORMER KVA / AMPERES").K({key::PgDn, key::End, key::Esc});
    s.K({'R', 'U'}).See("MINIMUM COVER REQUIREMENTS").K({key::PgDn, key::End, key::Esc});
    s.K({'R', 'T'}).See("CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS").K({key::End, key::Esc});
    s.K({'R', 'M'}).See("BOX CAPACITIES").K({key::Esc});
    s.K({'R', 'F'}).See("STANDARD FUSE & BREAKER SIZES").K({key::Esc});
    s.K({'R', 'E'}).See("MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR").K({key::Esc});
    s.See("KORVANE Ver. 9.0");

    s.K({'Q', 'Q'});
    return s;
}

}  // namespace bench
