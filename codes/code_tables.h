// The code tables and rules a calculation reads, behind one interface with
// an implementation per edition. A calculator takes the tables it uses as
// a `const CodeTables&`, so the same calculation runs on either edition
// (and on a small table of a test's own); a screen hands it
// `CurrentTables()`.
//
// Sizes are the labels the tables print: "18" ... "1", "1/0" ... "4/0",
// "250" ... "2000" (kcmil). Values come back as Decimal, the table's exact
// decimal (Value() to print, ExactValue() to decide on); a table an
// edition does not have, or a cell it leaves blank, is Decimal::None(),
// an empty list or an empty text.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "codes/decimal.h"
#include "codes/edition.h"
#include "codes/vocabulary.h"
#include "shell/exact.h"

namespace codes {

// A standard rating of fuses and breakers, and whether only fuses have it.
struct StandardRating {
    int32_t Amps;
    bool FuseOnly;
};

// One trade size of a raceway type with its inside areas (sq. in.) at the
// fill percents the conduit fill table allows.
struct RacewaySize {
    std::string TradeSize;  // "1/2", "1-1/4"
    Decimal Area100;
    Decimal Area53;
    Decimal Area31;
    Decimal Area40;
    Decimal Area60;
};

// A metal box and its volume (cu. in.).
struct BoxSize {
    std::string BoxType;    // "round_octagonal", "square", "device", "masonry", "fs", "fd"
    std::string TradeSize;  // "4 x 1 1/2", "3 x 2 x 2 1/2"
    std::string Cover;      // "single" or "multiple" for FS and FD boxes, else "-"
    Decimal Volume;
};

// What a screen names when it prints a result taken from a table.
enum class Topic {
    Ampacity,               // the ampacity table
    AmbientCorrection,      // the ambient temperature correction factors
    Adjustment,             // more than three current-carrying conductors
    SmallConductors,        // the small-conductor protection limits
    StandardRatings,        // standard fuse and breaker ratings
    OvercurrentProtection,  // protecting a conductor at the next standard rating
    EquipmentGrounding,     // equipment grounding conductors
    GroundingElectrode,     // grounding electrode conductors
    Cover,                  // minimum cover of buried wiring
    Terminations,           // termination temperature limits
    ContinuousLoad,         // conductors and devices for continuous loads
    ConduitFill,            // fill percents of raceways
    RacewayAreas,           // raceway inside areas
    ConductorAreas,         // insulated conductor areas
    DcResistance,           // conductor properties (DC resistance)
    AcImpedance,            // AC resistance and reactance
    BoxVolumes,             // metal box capacities
    BoxFill,                // box fill counting
    PullBoxes,              // pull and junction boxes
    StraightPull,           // pull boxes: straight pulls
    AnglePull,              // pull boxes: angle or U pulls and splices
    MotorCurrentSingle,     // single-phase motor full-load currents
    MotorCurrentThree,      // three-phase motor full-load currents
    MotorConductors,        // motor branch-circuit conductors
    MotorOverload,          // motor overload protection
    MotorProtection,        // motor short-circuit and ground-fault protection
    MotorGrounding,         // motor equipment grounding conductor
};

class CodeTables {
public:
    virtual ~CodeTables() = default;

    virtual Edition Which() const = 0;
    // How a screen names the edition: "NEC 2023".
    const char* Title() const { return EditionTitle(Which()); }
    // The section or table number of a topic as the edition numbers it
    // ("310.16", "Ch. 9 T4"); "" where the edition has none.
    virtual const char* Section(Topic topic) const = 0;

    // ----------------------------------------------------------- conductors

    // The conductor sizes, smallest first.
    virtual std::vector<std::string> ConductorSizes() const = 0;
    // Ampacity of a size in the column of a metal and a rating (60, 75, 90).
    virtual Decimal Ampacity(const std::string& size, Metal metal, int16_t column) const = 0;
    // Ambient correction factor for a rating column at an ambient in
    // degrees C; none where the insulation may not be used there.
    virtual Decimal AmbientFactor(const shell::Exact& celsius, int16_t column) const = 0;
    // Adjustment percent for a count of current-carrying conductors
    // (100 for three or fewer).
    virtual int16_t AdjustmentPercent(int conductors) const = 0;
    // The largest device that may protect a small conductor; none for a
    // size with no such limit.
    virtual Decimal SmallConductorLimit(const std::string& size, Metal metal) const = 0;

    // ------------------------------------------------------------- devices

    // The standard ratings, smallest first.
    virtual std::vector<StandardRating> StandardRatings() const = 0;
    // The equipment grounding conductor size for a device rating; "" above
    // the table.
    virtual std::string EquipmentGroundingSize(const shell::Exact& deviceAmps, Metal metal) const = 0;

    // ----------------------------------------------------------- raceways

    // Raceway types, in table order ("EMT", "ENT", ...).
    virtual std::vector<std::string> RacewayTypes() const = 0;
    // The trade sizes of a type, smallest first.
    virtual std::vector<RacewaySize> RacewaySizes(const std::string& racewayType) const = 0;
    // Percent of a raceway conductors may fill: by the count, or for a
    // short nipple.
    virtual Decimal FillPercent(int conductors, bool nipple) const = 0;
    // Insulation types whose conductor areas the table lists ("THHN", ...).
    virtual std::vector<std::string> InsulationTypes() const = 0;
    // Area of one insulated conductor (sq. in.).
    virtual Decimal ConductorArea(const std::string& insulationType, const std::string& size) const = 0;

    // ---------------------------------------------------------- impedance

    // DC resistance, ohms per 1000 ft, of a stranded conductor.
    virtual Decimal DcResistance(const std::string& size, Metal metal) const = 0;
    // AC resistance and reactance, ohms to neutral per 1000 ft.
    virtual Decimal AcResistance(const std::string& size, Metal metal, RacewayMaterial material) const = 0;
    virtual Decimal Reactance(const std::string& size, RacewayMaterial material) const = 0;

    // ------------------------------------------ pipe and wire selector
    // The area of a conductor size in circular mils (Chapter 9 Table 8),
    // what an equipment grounding conductor is increased by when the
    // circuit conductors are.
    virtual Decimal CircularMils(const std::string& size) const = 0;

    // -------------------------------------------------------------- motors

    // Voltages of the full-load current table for a number of phases.
    virtual std::vector<int16_t> MotorVoltages(int phases) const = 0;
    // Horsepower labels with a current at that voltage, in table order.
    virtual std::vector<std::string> MotorHorsepowers(int phases, int16_t volts) const = 0;
    virtual Decimal MotorFullLoadCurrent(int phases, int16_t volts, const std::string& hp) const = 0;
    // Percent of the full-load current for the short-circuit and
    // ground-fault device.
    virtual Decimal MotorProtectionPercent(MotorType type, MotorDevice device) const = 0;

    // --------------------------------------------------------------- boxes

    virtual std::vector<BoxSize> Boxes() const = 0;
    // Volume allowance of one conductor of a size (cu. in.).
    virtual Decimal ConductorVolume(const std::string& size) const = 0;
    // Allowances the equipment grounding conductors of a box take,
    // counted by the edition's rule (in allowances of the largest).
    virtual shell::Exact EquipmentGroundAllowances(int count) const = 0;
};

// The line a screen prints under a result to name where it comes from:
// "NEC 2023: 310.16, 310.15(B)(1)(1), 240.4(D)" (topics the edition has
// no section for are left out, a section several topics share is named
// once).
std::string EditionLine(const CodeTables& tables, std::initializer_list<Topic> topics);

// The tables of an edition, and those of the edition this run uses.
const CodeTables& TablesFor(Edition edition);
const CodeTables& CurrentTables();

}  // namespace codes
