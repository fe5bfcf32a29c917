// The settings file reader, and the writer over what it read.
#include "document/settings.h"
#include "fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsParse(FuzzLines(data, size));
    SettingsLines();
    return 0;
}
