// Conductor and terminal temperature limitations (NEC 110-14(c)): which
// insulation temperature column a conductor may be sized from, given what
// it lands on. Shown from the Reference menu and as the F1 help of the
// conductor sizing screens.
#include <iterator>

#include "codes/edition.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;

namespace {

// Paragraphs of the text, one empty line between them. Each sits at fixed
// line numbers so that a page of 17 rows breaks where the paragraphs do.
// clang-format off
const char* const Text[] = {
    "NEC 110-14(c) - Temperature Limitations:",
    "",
    "     The temperature rating on which a conductor's ampacity is based must",
    "be chosen and coordinated so that it does not exceed the lowest",
    "temperature rating of any termination, conductor or device connected.",
    "",
    "(1) Termination provisions of equipment for circuits rated 100 amperes",
    "    or less, or marked for Nos. 14 through 1 conductors, are to be used",
    "    only with conductors rated 60\xF8" "C (140\xF8" "F).",
    "",
    "    Exception No. 1: Conductors with a higher temperature rating may be",
    "    used, provided their ampacity is taken from the 60\xF8" "C (140\xF8" "F)",
    "    ampacity of the conductor size used.",
    "",
    "    Exception No. 2: Equipment termination provisions may be used with",
    "    conductors of a higher temperature rating at the ampacity of that",
    "    rating, provided the equipment is listed and identified for use with",
    "    such conductors.",
    "",
    "(2) Termination provisions of equipment for circuits rated over 100",
    "    amperes, or marked for conductors larger than No. 1, are to be used",
    "    only with conductors rated 75\xF8" "C (167\xF8" "F).",
    "",
    "    Exception No. 1: Conductors with a higher temperature rating may be",
    "    used, provided their ampacity is taken from the 75\xF8" "C (167\xF8" "F)",
    "    ampacity of the conductor size used.",
    "",
    "    Exception No. 2: Equipment termination provisions may be used with",
    "    conductors of a higher temperature rating at the ampacity of that",
    "    rating, provided the equipment is listed and identified for use with",
    "    such conductors.",
    "",
    "(3) Separately installed pressure connectors are to be used with",
    "    conductors at ampacities not exceeding the ampacity at the listed",
    "    and identified temperature rating of the connector.",
    "",
    "(FPN): With respect to 110-14(c)(1), (2) and (3), equipment markings or",
    "    listing information may further restrict the sizing and temperature",
    "    ratings of the conductors connected.",
};
// clang-format on

}  // namespace

std::vector<std::string> TemperatureLimitsLines() { return {std::begin(Text), std::end(Text)}; }

void TemperatureLimitsScreen() {
    if (CurrentEdition() == Edition::Nec2023) return TemperatureLimits2023Screen();
    RunScrollingReference("CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS", 4, 73, TemperatureLimitsLines);
}

}  // namespace reference
