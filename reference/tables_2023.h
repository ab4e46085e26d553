// The reference screens of the 2023 National Electrical Code. Each built-in
// screen hands over to its 2023 one when the run uses the 2023 tables; the
// 2023 screens are drawn in the same viewer and pages, and name the edition
// and the tables they show on one of their lines.
#pragma once
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "codes/decimal.h"

namespace reference {

// The lines of each screen, lines[i - 1] being line i, in CP437.
std::vector<std::string> AmpacityTable2023Lines();
std::vector<std::string> TemperatureLimits2023Lines();
std::vector<std::string> FuseSizes2023Lines();
std::vector<std::string> BoxCapacities2023Lines();
std::vector<std::string> EquipmentGrounding2023Lines();
std::vector<std::string> GroundingElectrode2023Lines();
std::vector<std::string> MinimumCover2023Lines();
// The line the pull box page adds below its table.
std::string PullBoxSizes2023Note();

void AmpacityTable2023Screen();
void TemperatureLimits2023Screen();
void FuseSizes2023Screen();
void BoxCapacities2023Screen();
void PullBoxSizes2023Screen();
void EquipmentGrounding2023Screen();
void GroundingElectrode2023Screen();
void MinimumCover2023Screen();

// How many conductors of one size a box holds: the whole number of volume
// allowances in its volume, on the exact values (12.5 cu. in. holds five
// allowances of 2.5, 12.49999 only four); 0 when either is missing.
int MaxConductors(const codes::Decimal& volume, const codes::Decimal& allowance);

// ------------------------------------------------ what the screens share

// The 2023 tables, whatever edition the run uses.
const codes::CodeTables& Nec2023Tables();
// "NEC 2023 Table 250.122" for a topic numbered as a table, "NEC 2023
// 110.14(C)" for a section.
std::string TableName(codes::Topic topic, bool table = true);
// A size as the grounding tables print it: "1/0", "250 kcmil".
std::string SizeLabel(const char* size, const char* unit);
// A summary from the data as a sentence: a capital first letter, a full
// stop at the end, and "60 C" written with the degree sign.
std::string Sentence(const std::string& text);
// The words of a text in lines of at most `width` characters, the first
// line starting with `first` and the others with `next`.
std::vector<std::string> Wrapped(const std::string& text, size_t width, const std::string& first,
                                 const std::string& next);
// A factor as the correction tables print it: two decimals, no leading
// zero (".91", "1.00"); "...." for none.
std::string Hundredths(const codes::Decimal& factor);
// Blank lines added up to the 17 rows of the viewer, which pages a full
// window at least.
std::vector<std::string> FilledWindow(std::vector<std::string> lines);

}  // namespace reference
