/*
 * Cuts outer blanks and tabs; text made of them becomes empty.
 */
#include "document/trim.h"

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
