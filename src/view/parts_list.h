#pragma once
// The ten rows of the main window's parts-count bar, drawn from the counts of the rules
// (rules/parts_count.h).

// Redraws the ten rows Korvan().pctPartsListText[k] for the active sheet from PartsUseCount.
void PartsListShow();
