/*
 * Runs the program from one loop: each pass redraws the desktop, shows a waiting fault, calls the
 * observer, runs the menu bar and acts on the choice. After any choice but Quit, control comes
 * back to the top of the loop, where the desktop is drawn afresh over what a screen left. Faults
 * travel through pendingReport: ReportOnDesktop stores one and the next pass shows it. A choice is
 * tried as Quit, then as a colour change, then as a general calculator, and last against the
 * Screens table.
 */
#include "shell/app.h"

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
#include "shell/menu_table.h"
#include "shell/routines.h"
#include "shell/version.h"
#include "sizing/conduit.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace shell {

using codes::CurrentEdition;
using codes::Edition;
using general::RunGeneralCalculator;
using general::RunPowerFactorCorrection;
using lighting::ZonalCavityScreen;
using reference::AmpacityTableScreen;
using reference::BoxCapacitiesScreen;
using reference::EquipmentGroundingScreen;
using reference::FuseSizesScreen;
using reference::GroundingElectrodeScreen;
using reference::KwAmpereTableScreen;
using reference::MinimumCoverScreen;
using reference::PullBoxSizesScreen;
using reference::TableViewer;
using reference::TemperatureLimitsScreen;
using reference::TransformerTableScreen;
using sizing::RunConduitFill;
using sizing::RunMotorCircuit;
using sizing::RunPipeAndWire;
using sizing::RunVoltageDrop;

namespace {

// One menu code and the screen it opens. Screen takes no arguments, so a screen that needs some is
// wrapped in a lambda without captures, which converts to this plain function pointer.
struct Dispatch {
    MenuCode Code;
    void (*Screen)();
};

// The reference screens that calculators show over themselves come from
// reference/, which the calculators' folders do not depend on: they are
// handed in here.
const Dispatch Screens[] = {
    {MenuCode::LightingCalcs, ZonalCavityScreen},
    {MenuCode::MotorCalcs, [] { RunMotorCircuit(TemperatureLimitsScreen); }},
    {MenuCode::VoltageDrop, RunVoltageDrop},
    {MenuCode::PowerFactorCorrection, RunPowerFactorCorrection},
    {MenuCode::BoxCapacities, BoxCapacitiesScreen},
    {MenuCode::PullBoxSizes, PullBoxSizesScreen},
    {MenuCode::FuseSizes, FuseSizesScreen},
    {MenuCode::EquipmentGrounding, EquipmentGroundingScreen},
    {MenuCode::GroundingElectrode, GroundingElectrodeScreen},
    {MenuCode::KwAmpere, KwAmpereTableScreen},
    {MenuCode::Transformer, TransformerTableScreen},
    {MenuCode::MinimumCover, MinimumCoverScreen},
    {MenuCode::Ampacity, AmpacityTableScreen},
    {MenuCode::TemperatureLimits, TemperatureLimitsScreen},
    {MenuCode::ConduitFill, [] { RunConduitFill(TableViewer); }},
    {MenuCode::PipeAndWire, [] { RunPipeAndWire(TemperatureLimitsScreen); }},
};

// The items RunGeneralCalculator runs, handed their code's text.
const MenuCode GeneralCodes[] = {
    MenuCode::BoxFill,     MenuCode::StraightPull,    MenuCode::AnglePull,    MenuCode::CostToOperate,
    MenuCode::LoadAmperes, MenuCode::LoadVoltAmperes, MenuCode::MotorAmperes, MenuCode::MotorHorsepower,
};

bool IsGeneralCode(MenuCode code) {
    for (MenuCode g : GeneralCodes)
        if (g == code) return true;
    return false;
}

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

// The order matters: the frame goes onto a cleared screen, and the edition title over the finished
// frame. A title of 8 characters starts in column 79 - 2 - 8 = 69 and, with a blank on each side,
// ends in column 78, short of the corner.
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

// Holds one message: a second one before the next pass replaces the first, and an empty one
// cancels it.
void ReportOnDesktop(const std::string& message) { pendingReport = message; }

void RunKorvane() {
    for (;;) {
        DrawDesktop();
        ShowPendingReport();
        if (desktopObserver) desktopObserver();
        std::vector<std::string> titles = MenuTitleTexts();
        std::vector<std::string> items = MenuItemTexts();
        std::string choice;
        RunMenu(titles, static_cast<int16_t>(titles.size()), items, static_cast<int16_t>(items.size()), 1, choice, "");
        const MenuCode code = MenuCodeOf(choice);
        if (code == MenuCode::Quit) {
            tui::Colour(7, 0);
            return;
        }
        if (code == MenuCode::ColourDisplay || code == MenuCode::MonoDisplay) {
            // The new scheme is in force before it is saved, so a failed save still changes the
            // colours for this run; the fault is shown on the next pass.
            Colours = code == MenuCode::ColourDisplay ? ColourSchemeColour : ColourSchemeMono;
            std::string problem;
            if (!SaveSettings(Colours, SettingsFileName, problem)) ReportOnDesktop(problem);
            continue;
        }
        // Tested before Screens, so a code listed in both would go to the general calculator,
        // which is given the menu text rather than the code.
        if (IsGeneralCode(code)) {
            ClearScreen();
            RunGeneralCalculator(choice, {BoxCapacitiesScreen, PullBoxSizesScreen});
            continue;
        }
        // A code with no entry here opens nothing, and the loop goes back to the menu.
        for (const Dispatch& d : Screens) {
            if (d.Code == code) {
                ClearScreen();
                d.Screen();
                break;
            }
        }
    }
}

}  // namespace shell
