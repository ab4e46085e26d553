// The cost-to-operate screen: watts, daily hours, days and price in a form;
// kilowatt-hours, the price and the cost in a box below it.
#include "general/cost.h"
#include "general/general.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/routines.h"
#include "tui/screen.h"

namespace general {

using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::Colours;
using shell::DrawFrame;
using shell::DrawTitle;
using shell::Picture;
using shell::Single;

namespace {

enum class Field { Watts = 1, DailyHours, Days, Price };

const std::string ResultRule(36, '\xC4');

void PrintCostLabels() {
    DrawFrame(16, 21, 21, 60, Colours.ScreenFore, Colours.ScreenBack, 0);
    tui::PrintAt(17, 23, "KiloWatt Hours ........ :");
    tui::PrintAt(18, 23, "Cost Per Kwh .......... :");
    tui::PrintAt(19, 23, ResultRule);
    tui::PrintAt(20, 23, "Cost To Operate ....... :");
}

void PrintCostResults(Single price, const OperatingCost& r) {
    ClearBlock(17, 20, 48, 59);
    // A cost too wide for its picture runs over the box's right side: blank
    // what it left there and mend the side.
    ClearBlock(17, 20, 61, 79);
    for (int row = 17; row <= 20; ++row) tui::PrintAt(row, 60, "\xBA");
    tui::PrintAt(17, 49, Picture("#######.##", r.KiloWattHours));
    tui::PrintAt(18, 49, Picture("$$#####.##", price));
    // The blanking cut the end of the rule.
    tui::PrintAt(19, 23, ResultRule);
    tui::PrintAt(20, 49, Picture("$$#####.##", r.Cost));
}

}  // namespace

void RunCostToOperate() {
    DrawTitle("COST TO OPERATE");
    CentreLine(24, "ESC = Quit");
    PrintCostLabels();

    CalculatorForm form({7, 20, 13, 61}, 4,
                        {
                            {1, 2, "Enter Power Of Load in Watts .. :", 5, "d", "", "", 0},
                            {3, 2, "Enter Daily Use in Hours ...... :", 2, "d", "", "", 0},
                            {5, 2, "Enter Number of Days .......... :", 3, "n", "", "", 0},
                            {7, 2, "Enter Price/KwH ............. : $", 4, "d", "", ".10", 0.1f},
                        });
    for (;;) {
        form.Run();
        if (form.Escaped()) break;
        Single price = form.Value(Field::Price);
        PrintCostResults(price, CostToOperate(form.Value(Field::Watts), form.Value(Field::DailyHours),
                                              form.Value(Field::Days), price));
    }
}

}  // namespace general
