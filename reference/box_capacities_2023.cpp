// Table 314.16(A) of the 2023 NEC: the metal boxes with their volumes and
// the most conductors of one size each holds. The counts are worked out
// here from the volume and the free space Table 314.16(B)(1) allows one
// conductor, so they follow the two tables exactly.
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::Decimal;
using codes::Topic;
using shell::Exact;

namespace {

using codes::Topic;

constexpr size_t Width = 76;
// Where the type and trade size start, where the volume and each count end.
constexpr int TypeCol = 1, TradeSizeCol = 17, VolumeEnd = 41, FirstCountEnd = 46, CountStep = 5;

// The box types as the table names them, FS and FD boxes by their cover.
std::string BoxTypeLabel(const codes::BoxSize& box) {
    if (box.BoxType == "round_octagonal") return "Round/octagonal";
    if (box.BoxType == "square") return "Square";
    if (box.BoxType == "device") return "Device";
    if (box.BoxType == "masonry") return "Masonry box";
    std::string label = box.BoxType == "fs" ? "FS" : box.BoxType == "fd" ? "FD" : box.BoxType;
    if (box.Cover != "-") label += " " + box.Cover;
    return label;
}

// The sizes Table 314.16(B)(1) gives a free space for, smallest first.
std::vector<std::string> CountedSizes(const codes::CodeTables& tables) {
    std::vector<std::string> sizes;
    for (const std::string& size : tables.ConductorSizes())
        if (!tables.ConductorVolume(size).IsNone()) sizes.push_back(size);
    return sizes;
}

}  // namespace

int MaxConductors(const Decimal& volume, const Decimal& allowance) {
    if (volume.IsNone() || allowance.IsNone()) return 0;
    const Exact count = (volume.ExactValue() / allowance.ExactValue()).Floor();
    if (!count.Valid() || count < Exact(0)) return 0;
    return static_cast<int>(count.Numerator());
}

std::vector<std::string> BoxCapacities2023Lines() {
    const codes::CodeTables& tables = Nec2023Tables();
    const std::vector<std::string> sizes = CountedSizes(tables);
    std::vector<std::string> lines;
    std::string title;
    PutCentred(title, 1, static_cast<int>(Width), TableName(Topic::BoxVolumes) + " - Metal Boxes");
    lines.push_back(title);
    lines.push_back("");

    const int lastCountEnd = FirstCountEnd + CountStep * (static_cast<int>(sizes.size()) - 1);
    std::string heading1, heading2;
    PutRight(heading1, VolumeEnd, "Volume");
    PutCentred(heading1, VolumeEnd + 2, lastCountEnd, "Maximum Number Of Conductors *");
    PutText(heading2, TypeCol, "Box Type");
    PutText(heading2, TradeSizeCol, "Trade Size (in.)");
    PutRight(heading2, VolumeEnd, "cu. in.");
    for (size_t i = 0; i < sizes.size(); ++i)
        PutRight(heading2, FirstCountEnd + CountStep * static_cast<int>(i), sizes[i]);
    lines.push_back(heading1);
    lines.push_back(heading2);
    lines.push_back(std::string(Width, '-'));

    for (const codes::BoxSize& box : tables.Boxes()) {
        std::string line;
        PutText(line, TypeCol, BoxTypeLabel(box));
        PutText(line, TradeSizeCol, box.TradeSize);
        PutRight(line, VolumeEnd, box.Volume.Text());
        for (size_t i = 0; i < sizes.size(); ++i)
            PutRight(line, FirstCountEnd + CountStep * static_cast<int>(i),
                     std::to_string(MaxConductors(box.Volume, tables.ConductorVolume(sizes[i]))));
        lines.push_back(line);
    }
    lines.push_back(std::string(Width, '-'));

    std::string allowances;
    for (const std::string& size : sizes)
        allowances += (allowances.empty() ? "" : ", ") + size + " AWG " + tables.ConductorVolume(size).Text();
    const std::string notes[] = {
        std::string("* Of one size (AWG): the box volume divided by the free space Table ") +
            tables.Section(Topic::BoxFill) + "(1) allows each conductor, a fraction dropped (" + allowances +
            " cu. in.).",
        std::string("Where the box also holds clamps, support fittings, devices or equipment grounding conductors, "
                    "count them by ") +
            tables.Section(Topic::BoxFill) + "(2) to (B)(5) first.",
        "FS and FD boxes: single or multiple cover/gang; the trade size is the minimum depth.",
    };
    for (const std::string& note : notes) {
        const bool marked = note[0] == '*';
        for (const std::string& l : Wrapped(marked ? note.substr(2) : note, Width, marked ? "* " : "  ", "  "))
            lines.push_back(l);
    }
    return FilledWindow(lines);
}

void BoxCapacities2023Screen() {
    RunScrollingReference("BOX CAPACITIES", 3, static_cast<int16_t>(Width), BoxCapacities2023Lines);
}

}  // namespace reference
