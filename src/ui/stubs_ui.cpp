// Placeholders for the bar packing and the option dialogs until they land. Delete the entries
// of this file in the commits that add them.
#include "platform/controls.h"
#include "ui/dialog_commands.h"

