// Placeholder for the remove button's picture until its real body lands (view/icons.cpp).
// Delete this file in the commit that adds it.
#include "view/icons.h"

void RemoveIconDraw() {}
