// The three circuit conditions picked from pop-up lists: ambient
// temperature, circuit type and wire type. Each pick turns the chosen line
// into the codes the calculators work with and the short texts they print;
// Esc withdraws the selection (empty texts, index 0).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/numbers.h"
#include "sizing/tables.h"

namespace sizing {

// top/left as ListDialog takes them (0 centres the list on that axis).
// On Esc the short text is "", the range 0, and the code keeps its value.
void SelectAmbientTemperature(int16_t top, int16_t left, AmbientCode& code, std::string& text, AmbientRange& range);
// The derating multiplier of a circuit type (1, 1 or .8); 0 for none.
shell::Number CircuitMultiplier(CircuitType type);
// On Esc the text is "", the type 0, multiplier and conductors keep theirs.
void SelectCircuitType(int16_t top, int16_t left, shell::Single& multiplier, std::string& text, CircuitType& type,
                       int16_t& conductors);
// On Esc the type is 0, both texts "", and the rating keeps its value.
void SelectWireType(int16_t top, int16_t left, int16_t& rating, WireType& type, std::string& text,
                    std::string& ratingText);

// The wire type and the ambient temperature as a calculator screen keeps
// them between picks.
struct WireAndAmbient {
    WireType Wire = 0;
    int16_t Rating = 0;
    std::string WireText, RatingText;
    AmbientCode Code = 0;
    AmbientRange Ambient = 0;
    std::string AmbientText;

    void PickWire(int16_t top) { SelectWireType(top, 0, Rating, Wire, WireText, RatingText); }
    void PickAmbient(int16_t top) { SelectAmbientTemperature(top, 0, Code, AmbientText, Ambient); }
};

// The list lines, line n at [n - 1].
const std::vector<std::string>& AmbientTemperatureLines();
const std::vector<std::string>& CircuitTypeLines();
const std::vector<std::string>& WireTypeLines();

// "56-60\xF8""C  = 133-140\xF8""F": the Celsius part, "  = ", the Fahrenheit part.
std::string AmbientShortText(AmbientRange range);
// "THHN Aluminum": the first 13 characters of the line after its indent.
std::string WireShortText(WireType type);
// " 75\xF8""C"
std::string RatingText(int16_t rating);

}  // namespace sizing
