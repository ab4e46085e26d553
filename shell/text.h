// Small text helpers shared by the screens and the calculations.
#pragma once
#include <string>

namespace shell {

// The text with its letters in upper case (ASCII letters only).
std::string UpperCase(std::string text);
// The text without its leading blanks; "" when it holds nothing else.
std::string TrimmedLeft(const std::string& text);
// The text without leading and trailing blanks.
std::string Trimmed(const std::string& text);

}  // namespace shell
