/*
 * Changes letter case and strips blanks, returning new strings; only the space character counts as
 * a blank.
 */
#include "shell/text.h"

#include <cctype>

namespace shell {

std::string UpperCase(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 may have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string TrimmedLeft(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace shell
