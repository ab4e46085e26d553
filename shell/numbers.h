// Numbers as the calculators keep, compare and print them: single-precision
// values, 16-bit counts, whole numbers rounded halves to the even neighbour,
// numeric pictures ("####.##", "$$#####.##", ...) and the free number form
// (" 15.5 ").
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace shell {

using Single = float;
using Count = int16_t;

// Nearest whole number, a half going to the even one (2.5 -> 2, 3.5 -> 4).
// Saturates at the 16-bit range.
Count RoundHalfEven(double v);
// The same, without the 16-bit limit.
double RoundHalfEvenWide(double v);

// Decisions (a table row, a limit, one value against another) are not
// taken on these singles but on exact decimals: see shell/exact.h.

// A value through a numeric picture: each "#" a digit position, "." the
// decimal point, a leading "$$" a floating dollar sign, "\  \" a text slot,
// anything else printed as it stands. Too wide: the number in full with "%"
// in front. The value is rounded on its decimal form, as a hand
// calculation does: taken to the 7 significant digits single precision
// holds, then to the picture's decimals with a half going away from zero
// (3.625 and a computed 3.6249998 both print 3.63 with "#.##").
std::string Picture(const std::string& picture, double value);
// Several values (and texts for "\  \" slots) through one picture, left to
// right; the picture is reused when the values outnumber its fields.
struct PictureArg {
    PictureArg(double v) : IsText(false), Number(v) {}
    PictureArg(float v) : IsText(false), Number(v) {}
    PictureArg(int v) : IsText(false), Number(v) {}
    PictureArg(const char* t) : IsText(true), Number(0), Text(t) {}
    PictureArg(const std::string& t) : IsText(true), Number(0), Text(t) {}
    bool IsText;
    double Number;
    std::string Text;
};
std::string Picture(const std::string& picture, std::initializer_list<PictureArg> args);

// Free form of a number as text: a blank (or "-") then the shortest form
// with at most 7 significant digits: " 15.5", " .5", "-2", " 1.5E+07".
std::string NumberText(double value);
// The same as printed on the screen: followed by one blank.
std::string NumberOnScreen(double value);

// Numeric value of the leading number of a text; 0 when there is none
// ("1.2.3" gives 1.2, "12 ft" gives 12, "abc" gives 0).
Single LeadingValue(const std::string& text);
// The text of that leading number ("1.2" of "1.2.3", "-4" of "-4 ft"); ""
// when there is none.
std::string LeadingNumberText(const std::string& text);

}  // namespace shell
