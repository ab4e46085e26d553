// The program's menu bar: its titles, the items under them, and the code
// each item gives (the menu's number, then the item's number within it,
// separators counted: menu 3, item 13 gives 313). The menu build, the
// dispatch and the screens that serve several items all read them here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

enum class MenuCode : int16_t {
    None = 0,  // a separator or the start of the next menu
    LightingCalcs = 11,
    MotorCalcs = 21,
    BoxFill = 31,
    StraightPull = 32,
    AnglePull = 33,
    CostToOperate = 35,
    LoadAmperes = 37,
    LoadVoltAmperes = 38,
    MotorAmperes = 310,
    MotorHorsepower = 311,
    VoltageDrop = 313,
    PowerFactorCorrection = 315,
    BoxCapacities = 41,
    PullBoxSizes = 42,
    FuseSizes = 43,
    EquipmentGrounding = 45,
    GroundingElectrode = 46,
    KwAmpere = 48,
    Transformer = 49,
    MinimumCover = 411,
    Ampacity = 413,
    TemperatureLimits = 414,
    ConduitFill = 51,
    PipeAndWire = 52,
    ColourDisplay = 61,
    MonoDisplay = 62,
    Quit = 71,
};

struct MenuItem {
    // "@" starts the next menu, "-" is a separator, "/" marks the hot key
    // before it.
    const char* Text;
    MenuCode Code;
};

// clang-format off
inline constexpr const char* MenuTitles[] = {
    "Lighting", "Motor", "General", "Reference", "Pipe & Wire", "Setup", "Quit",
};

inline constexpr MenuItem MenuItems[] = {
    {"Lighting Calcs",                    MenuCode::LightingCalcs},
    {"@",                                 MenuCode::None},
    {"Motor Calcs",                       MenuCode::MotorCalcs},
    {"@",                                 MenuCode::None},
    {"Box Fill & Sizing",                 MenuCode::BoxFill},
    {"Junction, Pull Box -S/traight",     MenuCode::StraightPull},
    {"Junction, Pull Box -Angle Or U/",   MenuCode::AnglePull},
    {"-",                                 MenuCode::None},
    {"Cost To O/perate",                  MenuCode::CostToOperate},
    {"-",                                 MenuCode::None},
    {"Amps, Knowing V, VA & PF",          MenuCode::LoadAmperes},
    {"VA, Knowing V, A & PF",             MenuCode::LoadVoltAmperes},
    {"-",                                 MenuCode::None},
    {"Amps, Knowing V, HP/, PF & EFF",    MenuCode::MotorAmperes},
    {"HP, Knowing V, VA, PF & EFF",       MenuCode::MotorHorsepower},
    {"-",                                 MenuCode::None},
    {"Voltage D/rop Calcs",               MenuCode::VoltageDrop},
    {"-",                                 MenuCode::None},
    {"Power F/actor Correction",          MenuCode::PowerFactorCorrection},
    {"@",                                 MenuCode::None},
    {"Metal Box Capacity Table",          MenuCode::BoxCapacities},
    {"Standard P/ull & Junction Boxes",   MenuCode::PullBoxSizes},
    {"Standard F/use & Breaker Sizes",    MenuCode::FuseSizes},
    {"-",                                 MenuCode::None},
    {"Equipment Grounding Conductors",    MenuCode::EquipmentGrounding},
    {"Grounding Electrode Conductors",    MenuCode::GroundingElectrode},
    {"-",                                 MenuCode::None},
    {"KW To Ampere Conversion",           MenuCode::KwAmpere},
    {"Tr/ansformer KVA & Amperes",        MenuCode::Transformer},
    {"-",                                 MenuCode::None},
    {"Underground Cover Requirements",    MenuCode::MinimumCover},
    {"-",                                 MenuCode::None},
    {"Conductor A/mpacity Table",         MenuCode::Ampacity},
    {"Conductor\\T/erminal Temperatures", MenuCode::TemperatureLimits},
    {"@",                                 MenuCode::None},
    {"Conduit Selector",                  MenuCode::ConduitFill},
    {"Pipe & Wire Selector",              MenuCode::PipeAndWire},
    {"@",                                 MenuCode::None},
    {"Color Display",                     MenuCode::ColourDisplay},
    {"Mono Display",                      MenuCode::MonoDisplay},
    {"@",                                 MenuCode::None},
    {"Quit Korvane",                      MenuCode::Quit},
};
// clang-format on

// The texts as RunMenu takes them.
std::vector<std::string> MenuTitleTexts();
std::vector<std::string> MenuItemTexts();

// "313" for MenuCode::VoltageDrop, the text the menu driver gives.
std::string MenuCodeText(MenuCode code);
// The item a choice text names; None for a text no item gives ("", "031").
MenuCode MenuCodeOf(const std::string& choice);

}  // namespace shell
