// Placeholder for the parts-count bar until it lands (rules/parts_count.cpp). Delete this file
// in the commit that adds it.
#include "rules/parts_count.h"

void PartsListShow() {}
