#pragma once
// Names of the part categories per circuit and the contents of the circuit sets a user can
// own. Category k (0..9) is kind digit k + 1 for the six kinds; categories 6 to 9 have no parts,
// no names and no contents. No Qt here.
#include <array>
#include <string>

inline constexpr int kPartCategories = 10;
inline constexpr int kCircuitSets = 10;

// PartsName[category][circuit index]: empty until PartsNameSet runs.
extern std::array<std::array<std::string, 2>, kPartCategories> PartsName;

// SetPartsCount[category][set][circuit index]: parts of a category in one set; 0 for every
// entry until PartsNameSet runs and for every set without contents.
extern std::array<std::array<std::array<int, 2>, kCircuitSets>, kPartCategories> SetPartsCount;

// Fills both tables (once at start).
void PartsNameSet();

// Reads the tables with the indexes checked: empty / 0 outside them.
const std::string& PartsNameOf(int category, int circuitIndex);
int SetPartsCountOf(int category, int set, int circuitIndex);
