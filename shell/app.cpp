#include "shell/app.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codes/edition.h"
#include "general/general.h"
#include "lighting/lighting.h"
#include "reference/qrtables.h"
#include "shell/colours.h"
#include "shell/dialogs.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/version.h"
#include "sizing/conduit.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace {

const char* const MenuTitleTexts[] = {"Lighting", "Motor", "General", "Reference", "Pipe & Wire", "Setup", "Quit"};

const char* const MenuItemTexts[] = {
    "Lighting Calcs",
    "@",
    "Motor Calcs",
    "@",
    "Box Fill & Sizing",
    "Junction, Pull Box -S/traight",
    "Junction, Pull Box -Angle Or U/",
    "-",
    "Cost To O/perate",
    "-",
    "Amps, Knowing V, VA & PF",
    "VA, Knowing V, A & PF",
    "-",
    "Amps, Knowing V, HP/, PF & EFF",
    "HP, Knowing V, VA, PF & EFF",
    "-",
    "Voltage D/rop Calcs",
    "-",
    "Power F/actor Correction",
    "@",
    "Metal Box Capacity Table",
    "Standard P/ull & Junction Boxes",
    "Standard F/use & Breaker Sizes",
    "-",
    "Equipment Grounding Conductors",
    "Grounding Electrode Conductors",
    "-",
    "KW To Ampere Conversion",
    "Tr/ansformer KVA & Amperes",
    "-",
    "Underground Cover Requirements",
    "-",
    "Conductor A/mpacity Table",
    "Conductor\\T/erminal Temperatures",
    "@",
    "Conduit Selector",
    "Pipe & Wire Selector",
    "@",
    "Color Display",
    "Mono Display",
    "@",
    "Quit Korvane",
};

struct Dispatch {
    int Code;
    void (*Screen)();
};

const Dispatch Screens[] = {
    {11, ZonalCavityScreen},
    {21, [] { RunMotorCircuit(TemperatureLimitsScreen); }},
    {313, RunVoltageDrop},
    {315, RunPowerFactorCorrection},
    {41, BoxCapacitiesScreen},
    {42, PullBoxSizesScreen},
    {43, FuseSizesScreen},
    {45, EquipmentGroundingScreen},
    {46, GroundingElectrodeScreen},
    {48, KwAmpereTableScreen},
    {49, TransformerTableScreen},
    {411, MinimumCoverScreen},
    {413, AmpacityTableScreen},
    {414, TemperatureLimitsScreen},
    {51, [] { RunConduitFill(TableViewer); }},
    {52, [] { RunPipeAndWire(TemperatureLimitsScreen); }},
};

// The Setup and Quit items, by menu code.
constexpr int ColourDisplayCode = 61;
constexpr int MonoDisplayCode = 62;
constexpr int QuitCode = 71;

bool IsGeneralCode(int code) { return (code >= 31 && code <= 39) || code == 310 || code == 311; }

void (*desktopObserver)() = nullptr;

// A fault waiting to be told over the desktop, and where its box stands:
// the middle of the desktop, room for a message of three lines.
std::string pendingReport;
constexpr int16_t ReportTop = 10, ReportLeft = 11, ReportBottom = 12, ReportRight = 70;

void ShowPendingReport() {
    if (pendingReport.empty()) return;
    std::string message;
    message.swap(pendingReport);  // told once, even if the box is never closed
    ShowError(ReportTop, ReportLeft, ReportBottom, ReportRight, message);
}

}  // namespace

void DrawDesktop() {
    ClearScreen();
    DrawFrame(2, 1, 25, 80, Colours.ScreenFore, Colours.ScreenBack, 0);
    DrawDivider(23);
    CentreLine(24, VersionLine);
    // A run on another edition's tables says so on the bottom line, where
    // it covers nothing but the frame.
    if (CurrentEdition() != Edition::Builtin)
        tui::PrintAt(25, 79 - 2 - static_cast<int>(std::strlen(EditionTitle(CurrentEdition()))),
                     std::string(" ") + EditionTitle(CurrentEdition()) + " ");
}

void SetDesktopObserver(void (*observer)()) { desktopObserver = observer; }

void ReportOnDesktop(const std::string& message) { pendingReport = message; }

void RunKorvane() {
    for (;;) {
        DrawDesktop();
        ShowPendingReport();
        if (desktopObserver) desktopObserver();
        std::vector<std::string> titles(std::begin(MenuTitleTexts), std::end(MenuTitleTexts));
        std::vector<std::string> items(std::begin(MenuItemTexts), std::end(MenuItemTexts));
        std::string choice;
        RunMenu(titles, static_cast<int16_t>(titles.size()), items, static_cast<int16_t>(items.size()), 1, choice, "");
        int code = std::atoi(choice.c_str());
        if (code == QuitCode) {
            tui::Colour(7, 0);
            return;
        }
        if (code == ColourDisplayCode || code == MonoDisplayCode) {
            Colours = code == ColourDisplayCode ? ColourSchemeColour : ColourSchemeMono;
            std::string problem;
            if (!SaveSettings(Colours, SettingsFileName, problem)) ReportOnDesktop(problem);
            continue;
        }
        if (IsGeneralCode(code)) {
            ClearScreen();
            RunGeneralCalculator(choice, {BoxCapacitiesScreen, PullBoxSizesScreen});
            continue;
        }
        for (const Dispatch& d : Screens) {
            if (d.Code == code) {
                ClearScreen();
                d.Screen();
                break;
            }
        }
    }
}
