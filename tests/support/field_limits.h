// The values at the limits of a form box, as typed: empty, 0, the largest
// the box takes, and its smallest step above 0. For checking that a
// calculation gives a number (or its message) for every one of them.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/exact.h"

// width characters of digits ("n") or of digits and a point ("d").
inline std::vector<std::string> FieldLimits(int width, bool decimals) {
    std::vector<std::string> v = {"", "0", std::string(static_cast<size_t>(width), '9')};
    v.push_back(decimals && width > 1 ? "." + std::string(static_cast<size_t>(width - 2), '0') + "1" : "1");
    return v;
}

inline bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// No "nan" or "inf" in a printed text (in any case).
inline bool NoBrokenNumber(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}
