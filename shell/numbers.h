// Numbers as the calculators print them: single-precision values, 16-bit
// counts, halves rounded to the even neighbour, numeric pictures
// ("####.##", "$$#####.##", ...) and the free number form (" 15.5 ").
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

using Single = float;
using Count = int16_t;

// Nearest whole number, a half going to the even one (2.5 -> 2, 3.5 -> 4).
// Saturates at the 16-bit range.
Count RoundHalfEven(double v);
// The same, without the 16-bit limit.
double RoundHalfEvenWide(double v);

// A value through a numeric picture: each "#" a digit position, "." the
// decimal point, a leading "$$" a floating dollar sign, "\  \" a text slot,
// anything else printed as it stands. Too wide: the number in full with "%"
// in front.
std::string Picture(const std::string& picture, double value);
// Several values (and texts for "\  \" slots) through one picture, left to
// right; the picture is reused when the values outnumber its fields.
struct PictureArg {
    PictureArg(double v) : isText(false), number(v) {}
    PictureArg(float v) : isText(false), number(v) {}
    PictureArg(int v) : isText(false), number(v) {}
    PictureArg(const char* t) : isText(true), number(0), text(t) {}
    PictureArg(const std::string& t) : isText(true), number(0), text(t) {}
    bool isText;
    double number;
    std::string text;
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
