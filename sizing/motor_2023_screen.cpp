// The motor branch circuit screen on the 2023 tables: the nameplate and
// the circuit's conditions in the form, the voltage, horsepower, motor
// type, protective device and wire type from lists on F2 to F6, and every
// value of the result with the section it comes from.
#include <initializer_list>
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/dialogs.h"
#include "shell/routines.h"
#include "shell/text.h"
#include "sizing/conduit.h"
#include "sizing/motor_2023.h"
#include "sizing/motor_screen_frame.h"
#include "sizing/pipe_wire.h"
#include "sizing/pipe_wire_2023.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using codes::Metal;
using shell::CalculatorForm;
using shell::CentreLine;
using shell::Exact;
using shell::FormField;
using shell::NumberOnScreen;
using shell::PickFromList;
using shell::Picture;
using shell::PrintInSlot;
using shell::ScreenFunction;
using shell::ShowError;
using shell::ShowReferenceOver;
using shell::Trimmed;

namespace {

using codes::Metal;
using motor2023::MotorFault;
using motor2023::MotorResult;

// The values run from 1 in the order of MotorFields(); a field added or moved in one must be moved
// in the other, or texts are read from the wrong field.
enum class Field {
    Phases = 1,
    NameplateAmps,
    ServiceFactor,
    TemperatureRise,
    Ambient,
    CurrentCarrying,
    Terminations,
};

const char* const NoSizeMessage = "      The conductor size required is larger than the largest size supported.";
const char* const NoDeviceMessage = "      The protective device required is larger than the largest standard rating.";
const char* const PhasesFirstMessage =
    "      Enter the phases (1 or 3) first: the voltages and motor types depend on them.";
const char* const VoltageFirstMessage = "      Choose the voltage (F2) first: the horsepower ratings depend on it.";

// A prompt of a given length: the label, a blank, dots, " :".
std::string Prompt(const std::string& label, size_t length) {
    // With "Service factor" and length 30, the label and its blank take 15 characters, 13 dots
    // bring that to 28 and " :" makes 30. A label too long for the length gets no dots and is not
    // cut.
    std::string p = label + " ";
    while (p.size() + 2 < length) p += '.';
    return p + " :";
}

// Prompts in one column share a length, 30 on the left and 31 on the right, so the entries line
// up. Ambient, conductors and terminations carry the texts 30, 3 and 75, the same values
// MotorInputs has as defaults.
std::vector<FormField> MotorFields() {
    return {
        {1, 2, Prompt("Phases (1 or 3)", 30), 1, "n", "1\\3\\", "", 0},
        {2, 2, Prompt("Nameplate full-load current", 30), 5, "d", "", "", 0},
        {3, 2, Prompt("Service factor", 30), 4, "d", "", "", 0},
        {4, 2, Prompt("Temperature rise (C)", 30), 3, "d", "", "", 0},
        {1, 40, Prompt("Ambient temperature (C)", 31), 4, "d", "", "30", 0},
        {2, 40, Prompt("Current-carrying conductors", 31), 2, "n", "", "3", 0},
        {3, 40, Prompt("Terminations rated (60/75 C)", 31), 2, "n", "60\\75\\", "75", 0},
    };
}

const char* MetalName(Metal metal) { return metal == Metal::Copper ? "Copper" : "Aluminum"; }

// The number a typed text starts with, exactly ("1.2.3" gives 1.2); invalid
// when it starts with none.
Exact TypedNumber(const std::string& text) {
    std::string number;
    bool point = false;
    for (char c : text) {
        // Only the first point is taken here; a second one falls to the next test, where it counts
        // as a non-digit and ends the scan. A minus sign or a leading blank ends it at once,
        // leaving no number to parse.
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            break;
        number += c;
    }
    return Exact::Parse(number);
}

// What the user has picked from the lists; 0 or "" for a pick not made.
struct Selections {
    int Phases = 0;  // the phases the other picks were made for
    int16_t Volts = 0;
    std::string Horsepower;
    int TypeLine = 0;    // line of MotorTypesFor(Phases)
    int DeviceLine = 0;  // line of Devices()
    int WireLine = 0;    // line of SelectorWires()

    // ReadInputs tests this before it subtracts 1 from the stored lines to index the lists, so a
    // line of 0 never reaches an index there.
    bool AllMade() const {
        return Volts != 0 && !Horsepower.empty() && TypeLine != 0 && DeviceLine != 0 && WireLine != 0;
    }

    // Looks the horsepower up under the Phases and Volts now stored, so callers must update those
    // first.
    bool HorsepowerListed() const {
        for (const std::string& hp : codes::CurrentTables().MotorHorsepowers(Phases, Volts))
            if (hp == Horsepower) return true;
        return false;
    }
    // Keeps what still fits a new count of phases: the voltage if the table
    // has it, the horsepower if that voltage has it; a single-phase motor
    // is of the single-phase type.
    void ForPhases(int phases) {
        // The main loop calls this on every pass; the early return keeps the picks while the
        // phases stay the same.
        if (phases == Phases) return;
        const int16_t volts = Volts;
        // Cleared first, so a voltage the new phase count does not list stays at 0 and has to be
        // picked again.
        Volts = 0;
        for (int16_t v : codes::CurrentTables().MotorVoltages(phases))
            if (v == volts) Volts = v;
        // Must come before the horsepower check, which reads it; otherwise the horsepower would be
        // tested against the old phase count.
        Phases = phases;
        if (!HorsepowerListed()) Horsepower.clear();
        TypeLine = phases == 1 ? 1 : 0;
    }
};

// A list shown with at most 20 lines at a time, wide enough for its title;
// the chosen line, 0 on Esc.
int PickLine(int16_t top, std::vector<std::string> lines, const std::string& title) {
    // The lines are a copy, so the padding does not reach the caller. "Select Voltage" has 14
    // characters, so a 9-character line such as "  115 V  " is widened to 16.
    for (std::string& line : lines)
        if (line.size() < title.size() + 2) line.resize(title.size() + 2, ' ');
    return PickFromList(top, 0, 1, lines, 1, title, 20);
}

void ErrorMessage(const char* text) { ShowError(15, 10, 20, 69, text); }

void PickSelection(int16_t endKey, Selections& s) {
    const codes::CodeTables& tables = codes::CurrentTables();
    // Voltage, motor type and horsepower lists depend on the phase count; the device and wire
    // lists on F4 and F6 open without it.
    const bool byPhases = endKey == key::code::F2 || endKey == key::code::F3 || endKey == key::code::F5;
    if (byPhases && s.Phases == 0) {
        ErrorMessage(PhasesFirstMessage);
        return;
    }
    switch (endKey) {
    case key::code::F2: {
        const std::vector<int16_t> volts = tables.MotorVoltages(s.Phases);
        std::vector<std::string> lines;
        for (int16_t v : volts) lines.push_back("  " + std::to_string(v) + " V  ");
        const int n = PickLine(8, lines, "Select Voltage");
        // The line is one-based, so Esc's 0 must not be used as an index; it clears the voltage
        // instead. The other lists likewise drop an earlier pick on Esc.
        s.Volts = n ? volts[static_cast<size_t>(n - 1)] : int16_t{0};
        // A horsepower survives a change of voltage only if the new voltage lists it too.
        if (!s.HorsepowerListed()) s.Horsepower.clear();
        break;
    }
    case key::code::F3: {
        const std::vector<motor2023::MotorTypeChoice> types = motor2023::MotorTypesFor(s.Phases);
        // A single-phase motor has one type: nothing to choose.
        if (types.size() == 1) break;
        std::vector<std::string> lines;
        for (const auto& t : types) lines.emplace_back(t.Line);
        s.TypeLine = PickLine(14, lines, "Select Motor Type");
        break;
    }
    case key::code::F4: {
        std::vector<std::string> lines;
        for (const auto& d : motor2023::Devices()) lines.emplace_back(d.Line);
        s.DeviceLine = PickLine(14, lines, "Select Protective Device");
        break;
    }
    case key::code::F5: {
        // The ratings are listed per phase count and voltage, so F5 needs both.
        if (s.Volts == 0) {
            ErrorMessage(VoltageFirstMessage);
            break;
        }
        const std::vector<std::string> hps = tables.MotorHorsepowers(s.Phases, s.Volts);
        std::vector<std::string> lines;
        for (const std::string& hp : hps) {
            // Padding to 8 characters puts "HP" in one column: "  10" gains four blanks and "
            // 7-1/2" one.
            std::string line = "  " + hp;
            line.resize(8, ' ');
            lines.push_back(line + "HP  ");
        }
        const int n = PickLine(2, lines, "Select HP");
        s.Horsepower = n ? hps[static_cast<size_t>(n - 1)] : std::string();
        break;
    }
    case key::code::F6: {
        std::vector<std::string> lines;
        for (const InsulatedWire& w : SelectorWires()) lines.push_back(SelectorWireLine(w));
        // The literal is split after the escape because a C directly behind it would be read as a
        // further hex digit.
        s.WireLine = PickLine(2, lines,
                              "[ Wire Type / Location / Use @ \xF8"
                              "C ]");
        break;
    }
    default: break;
    }
}

void DrawMotorScreen() {
    // clang-format off
    static const std::vector<ScreenLabel> labels = {
        {11, 4, "VOLTAGE:"},
        {11, 19, "HP:"},
        {11, 30, "PROTECTIVE DEVICE:"},
        {12, 4, "MOTOR TYPE:"},
        {12, 48, "WIRE TYPE:"},
    };
    // clang-format on
    DrawMotorScreenFrame("ESC=Quit  F1=Help  F2=Voltage  F3=Motor type  F4=Protective device  F5=HP", "F6=Wire type",
                         10, labels);
}

void ShowSelections(const Selections& s) {
    PrintInSlot(11, 13, 5, s.Volts ? std::to_string(s.Volts) : "");
    PrintInSlot(11, 23, 6, s.Horsepower);
    PrintInSlot(11, 49, 29,
                s.DeviceLine ? Trimmed(motor2023::Devices()[static_cast<size_t>(s.DeviceLine - 1)].Line) : "");
    // The list is empty until phases are entered, but ForPhases sets TypeLine to 0 or 1 whenever
    // the count changes, so a stored line always belongs to this list.
    const std::vector<motor2023::MotorTypeChoice> types = motor2023::MotorTypesFor(s.Phases);
    PrintInSlot(12, 16, 30, s.TypeLine ? types[static_cast<size_t>(s.TypeLine - 1)].Short : "");
    PrintInSlot(12, 59, 20, s.WireLine ? SelectorWireShort(SelectorWires()[static_cast<size_t>(s.WireLine - 1)]) : "");
}

void ClearResults() {
    // Blanks columns 2 to 79 of every row ShowResults prints on, including row 21 with the edition
    // line.
    for (int row = 14; row <= 21; ++row) tui::PrintAt(row, 2, std::string(78, ' '));
}

// The result lines run from column 3 to the frame's inside edge.
constexpr size_t ResultWidth = 77;
// Kept apart from the line it opens because its length counts in the width test in ShowResults.
const std::string GroundingLabel = "GROUNDING CONDUCTOR :";

// The conversion to double is for printing only; comparisons such as the one for the standard
// rating use the exact value.
std::string Amps(const Exact& amps) { return Picture("####.##", amps.ToDouble()) + " A"; }
std::string Plain(const Exact& value) { return NumberOnScreen(value.ToDouble()); }

std::string Section(codes::Topic topic) { return codes::CurrentTables().Section(topic); }

void ShowResults(const motor2023::MotorInputs& in, const MotorResult& r) {
    using codes::Topic;
    // The section and edition cited must match the table the current came from, which depends on
    // the phases.
    const codes::Topic current = in.Phases == 1 ? Topic::MotorCurrentSingle : Topic::MotorCurrentThree;
    const ConductorAmpacity& a = r.Ampacity;
    std::string device =
        Plain(r.TableAmps) + "A x" + Plain(r.ProtectionPercent.ExactValue()) + "% =" + Amps(r.ProtectionAmps) + ":";
    // Equality is exact: 28 A at 250 % is 70 A and reads "standard rating 70 A", while 27 A gives
    // 67.5 A and reads "next standard rating 70 A".
    device += r.ProtectionAmps == Exact(r.DeviceRating) ? " standard rating " : " next standard rating ";
    device += std::to_string(r.DeviceRating) + " A";
    // "250.122(D) at 35 A", or "250.122(D)(2): 25 A dual-element fuse" behind an instantaneous-trip breaker.
    const std::string basis = Section(Topic::MotorGrounding) +
                              (r.GroundingByFuse ? "(2): " + std::to_string(r.GroundingAmps) + " A dual-element fuse)"
                                                 : " at " + std::to_string(r.GroundingAmps) + " A)");
    // The bracket opened here is closed at the end of basis, so the shorter form below must open
    // one as well.
    std::string ground = " " + SizeWithUnit(r.GroundingSize) + " " + MetalName(in.Metal) + " (" + basis;
    // "3/0 AWG Aluminum" behind an 800 A fuse would run past the frame.
    if (GroundingLabel.size() + ground.size() > ResultWidth)
        ground = " " + SizeWithUnit(r.GroundingSize) + (in.Metal == Metal::Copper ? " Cu (" : " Al (") + basis;
    // Each line carries its own place and one loop prints them all. A size shorter than four
    // characters is padded on the left, so "8" gets three blanks and its unit lines up with that
    // of "3/0".
    struct Line {
        int Row, Col;
        std::string Text;
    };
    // clang-format off
    const Line lines[] = {
        {14, 3,  Prompt("FULL-LOAD CURRENT (" + Section(current) + ")", 30) + Amps(r.TableAmps)},
        {14, 44, Prompt("x 125 % (" + Section(Topic::MotorConductors) + ")", 26) + Amps(r.RequiredAmpacity)},
        {15, 3,  Prompt("CONDUCTOR SIZE", 30) + std::string(r.Size.size() < 4 ? 4 - r.Size.size() : 0, ' ') +
                     SizeWithUnit(r.Size)},
        {15, 44, Prompt("Terminations (" + std::to_string(r.TerminationColumn) + " C)", 26) +
                     Amps(a.Termination.ExactValue())},
        {16, 3,  Prompt("Insulation (" + std::to_string(in.InsulationColumn) + " C column)", 30) +
                     Amps(a.Listed.ExactValue())},
        {16, 44, Prompt("Ambient " + Section(Topic::AmbientCorrection), 26) + Picture("####.##", a.AmbientFactor.Value())},
        {17, 3,  Prompt("Adjustment " + Section(Topic::Adjustment), 30) + Picture("####", a.AdjustmentPercent) + " %"},
        {17, 44, Prompt("ADJUSTED AMPACITY", 26) + Amps(a.Adjusted)},
        {18, 3,  "OVERLOAD PROTECTION :" + Plain(in.NameplateAmps) + "A x" + NumberOnScreen(r.OverloadPercent) + "% =" +
                     Amps(r.OverloadAmps)},
        {19, 3,  "SHORT-CIRCUIT DEVICE:" + device},
        {20, 3,  GroundingLabel + ground},
    };
    // clang-format on
    for (const Line& l : lines) tui::PrintAt(l.Row, l.Col, l.Text);
    CentreLine(21, codes::EditionLine(codes::CurrentTables(),
                                      {current, Topic::MotorConductors, Topic::MotorOverload, Topic::MotorProtection,
                                       Topic::StandardRatings, Topic::Ampacity, Topic::EquipmentGrounding}));
}

// The inputs when every field is filled and every pick made, with a number
// in each field; else false.
bool ReadInputs(const CalculatorForm& form, const Selections& s, motor2023::MotorInputs& in) {
    // Must stay ahead of the lookups below, which use the stored lines as indexes.
    if (!form.AllFilled() || !s.AllMade()) return false;
    in.Phases = s.Phases;
    in.Volts = s.Volts;
    in.Horsepower = s.Horsepower;
    in.Type = motor2023::MotorTypesFor(s.Phases)[static_cast<size_t>(s.TypeLine - 1)].Type;
    in.Device = motor2023::Devices()[static_cast<size_t>(s.DeviceLine - 1)].Device;
    // One wire pick settles two inputs, the metal and the insulation column.
    const InsulatedWire& wire = SelectorWires()[static_cast<size_t>(s.WireLine - 1)];
    in.Metal = wire.Metal;
    in.InsulationColumn = wire.Column;
    in.NameplateAmps = TypedNumber(form.Text(Field::NameplateAmps));
    in.ServiceFactor = TypedNumber(form.Text(Field::ServiceFactor));
    in.TemperatureRise = TypedNumber(form.Text(Field::TemperatureRise));
    in.AmbientCelsius = TypedNumber(form.Text(Field::Ambient));
    // These two are held as exact values first so that the loop below can reject an unreadable
    // text before they are converted to integers.
    const Exact conductors = TypedNumber(form.Text(Field::CurrentCarrying));
    const Exact terminations = TypedNumber(form.Text(Field::Terminations));
    // One unreadable number makes the whole set incomplete. By then the inputs are partly filled,
    // so the caller must not use them after false.
    for (const Exact* e : std::initializer_list<const Exact*>{&in.NameplateAmps, &in.ServiceFactor, &in.TemperatureRise,
                                                              &in.AmbientCelsius, &conductors, &terminations})
        if (!e->Valid()) return false;
    in.CurrentCarrying = static_cast<int>(conductors.ToDouble());
    in.TerminationRating = static_cast<int16_t>(terminations.ToDouble());
    return true;
}

// Faults without a text of their own give nullptr, which the caller tests before showing a
// message.
const char* FaultMessage(MotorFault fault) {
    switch (fault) {
    case MotorFault::AmbientTooHot: return AmbientTooHotMessage;
    case MotorFault::NoConductor: return NoSizeMessage;
    case MotorFault::DeviceTooLarge:
    case MotorFault::NoGroundingSize: return NoDeviceMessage;
    default: return nullptr;
    }
}

}  // namespace

void RunMotorCircuit2023(ScreenFunction temperatureLimits) {
    DrawMotorScreen();
    CalculatorForm form({5, 3, 8, 78}, 3, MotorFields());
    form.SetTitle("[ Motor Nameplate and Circuit Data ]");
    Selections sel;
    // Each pass runs the form until a key ends it, brings the picks in line with the phases,
    // handles the function key, then calculates afresh. Nothing but the form and the picks carries
    // over to the next pass.
    do {
        form.Run();
        const int16_t endKey = form.EndKey();
        const std::string& phases = form.Text(Field::Phases);
        // The field holds a single character, so its digit is the whole count: '3' - '0' gives 3,
        // and an empty field gives 0. This must come before PickSelection, which opens its lists
        // by the phases stored here.
        sel.ForPhases(phases.empty() ? 0 : phases[0] - '0');
        if (endKey == key::code::F1) ShowReferenceOver(temperatureLimits);
        // The range test relies on the codes for F2 to F6 being consecutive. Picking before
        // ReadInputs lets a choice just made count in this same pass.
        if (endKey >= key::code::F2 && endKey <= key::code::F6) PickSelection(endKey, sel);
        motor2023::MotorInputs in;
        const bool complete = ReadInputs(form, sel, in);
        MotorResult result;
        if (complete) result = motor2023::CalculateMotor(codes::CurrentTables(), in);
        // Done on every pass, even an incomplete one, so that results of earlier inputs do not
        // stay beside changed data.
        ClearResults();
        ShowSelections(sel);
        // In a do-while loop this jumps to the condition, so Esc still leaves the screen while the
        // form is incomplete.
        if (!complete) continue;
        if (const char* message = FaultMessage(result.Fault)) ErrorMessage(message);
        // ShowResults reads the conductor, device and grounding fields, which are all filled only
        // when no step has faulted.
        if (result.Fault == MotorFault::None) ShowResults(in, result);
    } while (!form.Escaped());
}

}  // namespace sizing
