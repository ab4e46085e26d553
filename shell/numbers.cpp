/*
 * Turns numbers into screen text and typed text back into numbers. Picture splits a format string
 * into literals, number fields and text slots, then fills the fields from its arguments;
 * FormatNumberField gives each number its sign, dollar mark and width, on digits rounded in
 * decimal form. NumberText is the free format without a picture, and also serves a number that
 * lands in a text slot. On the way in, LeadingValue converts just the numeric start of a text.
 * Values that are not finite are treated as 0 by the rounding and formatting functions callers
 * use.
 */
#include "shell/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace shell {

double RoundHalfEvenWide(double v) {
    if (!std::isfinite(v)) return 0;
    double r = std::nearbyint(v);  // default rounding mode: halves to even
    return r;
}

// Limits the value before the cast, because converting a double that the integer type cannot hold
// is undefined. 2.5 gives 2, 3.5 gives 4 and 40000 gives 32767, while an infinity gives 0 and not
// a limit.
Count RoundHalfEven(double v) {
    double r = RoundHalfEvenWide(v);
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<Count>(r);
}

namespace {

// One numeric field of a picture.
struct NumberField {
    bool Dollar = false;  // leading "$$"
    int IntDigits = 0;    // digit positions before the point ("$$" counts one)
    bool Point = false;
    int Decimals = 0;
};

// Significant digits a single-precision value holds.
constexpr int SingleDigits = 7;

// A magnitude to `decimals` places. Its decimal form is taken first with
// 7 significant digits (or one place past the picture's, if that is finer:
// a large value keeps the digits it has), and that decimal is rounded with
// a half going up.
std::string FixedMagnitude(double magnitude, int decimals) {
    char buf[1024];
    // One place more than wanted, so that the digit deciding the rounding exists and the text has
    // a point to find, even with no decimals.
    int places = decimals + 1;
    if (magnitude > 0) {
        std::snprintf(buf, sizeof buf, "%.*e", SingleDigits - 1, magnitude);
        const char* e = std::strchr(buf, 'e');
        const int exponent = e ? std::atoi(e + 1) : 0;
        // For 1.005 at 2 decimals the exponent is 0 and places becomes 6. The text "1.005000" then
        // has a 5 in third place and rounds to 1.01, although the binary value lies just below the
        // half.
        places = std::max(places, std::min(SingleDigits - 1 - exponent, 400));
    }
    std::snprintf(buf, sizeof buf, "%.*f", places, magnitude);
    std::string s = buf;
    const size_t dot = s.find('.');
    const bool up = s[dot + 1 + decimals] >= '5';
    s.erase(decimals > 0 ? dot + 1 + decimals : dot);
    if (up) {
        // Adds one to the last digit kept and carries leftwards over the point. 9.996 at 2
        // decimals is cut to "9.99", turns into "0.00" and gets a new leading 1: "10.00".
        size_t i = s.size();
        for (;;) {
            if (i == 0) {
                s.insert(0, 1, '1');
                break;
            }
            --i;
            if (s[i] == '.') continue;
            if (s[i] < '9') {
                ++s[i];
                break;
            }
            s[i] = '0';
        }
    }
    return s;
}

// Rounds the magnitude and adds the sign afterwards, so negative halves move away from zero:
// -1.005 at 2 decimals gives "-1.01".
std::string FormatFixed(double value, int decimals) {
    std::string s = FixedMagnitude(std::fabs(value), decimals);
    // A negative value that rounds to zero prints without its sign.
    bool allZero = true;
    for (char c : s)
        if (c >= '1' && c <= '9') allZero = false;
    return value < 0 && !allZero ? "-" + s : s;
}

std::string FormatNumberField(const NumberField& f, double value) {
    // Must precede FormatFixed, whose digit handling relies on a decimal point that the text of an
    // infinity lacks.
    if (!std::isfinite(value)) value = 0;
    std::string digits = FormatFixed(value, f.Decimals);  // e.g. "-0.94", "112.28"
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    std::string intPart = digits, fracPart;
    size_t dot = digits.find('.');
    if (dot != std::string::npos) {
        intPart = digits.substr(0, dot);
        fracPart = digits.substr(dot + 1);
    }
    // A picture such as ".##" has no place for a leading zero, so 0.25 prints as ".25"; "#.##"
    // keeps it.
    if (intPart == "0" && f.IntDigits == 0) intPart.clear();
    std::string body = (negative ? "-" : "") + std::string(f.Dollar ? "$" : "") + intPart;
    if (f.Point) body += "." + fracPart;
    int width = f.IntDigits + (f.Dollar ? 1 : 0) + (f.Point ? 1 + f.Decimals : 0);
    int room = f.IntDigits + (f.Dollar ? 1 : 0);
    int need = static_cast<int>(intPart.size()) + (negative ? 1 : 0) + (f.Dollar ? 1 : 0);
    // Sign and dollar mark use up digit positions. 112.28 in "##.##" needs 3 where there are 2 and
    // prints whole as "%112.28". Past this test body is no longer than width, so the subtraction
    // below cannot go under zero.
    if (need > room) return "%" + body;
    return std::string(width - body.size(), ' ') + body;
}

// Splits a picture into literal text, numeric fields and text slots.
struct PicturePiece {
    enum PieceKind { Literal, Number, Slot } Kind;
    std::string Text;
    NumberField Field;
    int SlotWidth = 0;
};

std::vector<PicturePiece> ParsePicture(const std::string& p) {
    std::vector<PicturePiece> out;
    size_t i = 0;
    auto literal = [&](char c) {
        if (out.empty() || out.back().Kind != PicturePiece::Literal) out.push_back({PicturePiece::Literal, "", {}, 0});
        out.back().Text += c;
    };
    while (i < p.size()) {
        char c = p[i];
        // A single "$", or a "." with no "#" behind it, is literal text here.
        bool startsNumber = c == '#' || (c == '$' && i + 1 < p.size() && p[i + 1] == '$') ||
                            (c == '.' && i + 1 < p.size() && p[i + 1] == '#');
        if (c == '\\') {
            size_t close = p.find('\\', i + 1);
            if (close != std::string::npos) {
                // The slot's width counts both backslashes, so two of them with two blanks between
                // make 4 cells. A backslash without a partner is printed as it stands.
                PicturePiece s{PicturePiece::Slot, "", {}, static_cast<int>(close - i + 1)};
                out.push_back(s);
                i = close + 1;
                continue;
            }
            literal(c);
            ++i;
        } else if (startsNumber) {
            NumberField f;
            if (c == '$') {
                f.Dollar = true;
                f.IntDigits = 1;
                i += 2;
            }
            while (i < p.size() && p[i] == '#') {
                ++f.IntDigits;
                ++i;
            }
            // A point directly after the digits belongs to the field even when no "#" follows:
            // "##." is a field 3 wide that ends in a point.
            if (i < p.size() && p[i] == '.') {
                f.Point = true;
                ++i;
                while (i < p.size() && p[i] == '#') {
                    ++f.Decimals;
                    ++i;
                }
            }
            out.push_back({PicturePiece::Number, "", f, 0});
        } else {
            literal(c);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string Picture(const std::string& picture, double value) { return Picture(picture, {PictureArg(value)}); }

std::string Picture(const std::string& picture, std::initializer_list<PictureArg> args) {
    std::vector<PicturePiece> pieces = ParsePicture(picture);
    bool hasField = false;
    for (auto& p : pieces) hasField |= p.Kind != PicturePiece::Literal;
    std::string out;
    auto arg = args.begin();
    // The picture is used again until the arguments run out: "## " with 1, 2 and 3 gives " 1  2  3
    // ". When they end partway, output stops at the next unfilled field. Without hasField a
    // picture of plain text would loop forever, since nothing would consume an argument.
    do {
        for (auto& p : pieces) {
            if (p.Kind == PicturePiece::Literal) {
                out += p.Text;
                continue;
            }
            if (arg == args.end()) break;
            if (p.Kind == PicturePiece::Number) {
                out += FormatNumberField(p.Field, arg->IsText ? 0 : arg->Number);
            } else {
                std::string t = arg->IsText ? arg->Text : NumberText(arg->Number);
                // Cuts a longer text as well as padding a shorter one, so columns stay aligned.
                t.resize(p.SlotWidth, ' ');
                out += t;
            }
            ++arg;
        }
    } while (hasField && arg != args.end());
    return out;
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) value = 0;
    float f = static_cast<float>(value);
    if (f == 0) f = 0;  // a negative zero (0 times a negative factor) prints as 0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
    std::string s = buf;
    // Mantissa and exponent apart: drop trailing zeros of the mantissa.
    std::string exp;
    size_t e = s.find('E');
    if (e != std::string::npos) {
        // Set aside so that the zero stripping cannot reach it and shorten "E+10" to "E+1".
        exp = s.substr(e);
        s = s.substr(0, e);
    }
    // Only zeros after a point may go; 100 has none and keeps both of its zeros.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.empty()) s = "0";
    return (negative ? "-" : " ") + s + exp;
}

std::string NumberOnScreen(double value) { return NumberText(value) + " "; }

// Takes blanks, one sign, digits and at most one point, and stops at the first other character:
// "-12.5A" gives "-12.5" and "1E5" gives "1". A sign or point without a digit gives "".
std::string LeadingNumberText(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string s;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) s += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            s += c;
            digits = true;
        } else if (c == '.' && !point) {
            s += c;
            point = true;
        } else
            break;
    }
    return digits ? s : "";
}

Single LeadingValue(const std::string& text) {
    // Filtering first keeps strtof from accepting forms such as "inf", exponents or hexadecimal;
    // "0x1F" is read as 0.
    const std::string s = LeadingNumberText(text);
    if (s.empty()) return 0;
    return std::strtof(s.c_str(), nullptr);
}

}  // namespace shell
