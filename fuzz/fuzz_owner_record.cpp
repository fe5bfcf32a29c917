// The owner record of a folder named like a private temporary folder, as the start's clean-up
// finds it: a plain file of any content, or a link, a FIFO, a folder or a huge file in its
// place. The clean-up never hangs, never follows the link, and removes the folder only for a
// plain record.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_folder.h"
#include "platform/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path base = FuzzFolder("owner");
    if (size < 1) return 0;
    const fs::path folder = base / "korvantd-fuzz01";
    const fs::path record = folder / kTempFolderOwnerFile;
    const fs::path elsewhere = base / "elsewhere.pid";
    fs::create_directories(folder);
    std::ofstream(folder / "~KVL0001.TMP") << "x";
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    // The first byte picks what stands in the record's place.
    const int kind = data[0] % 5;
    if (kind == 0 || kind == 4) {
        std::ofstream(record, std::ios::binary | std::ios::trunc) << content;
        if (kind == 4) fs::resize_file(record, (1ull << 32) + content.size());
    } else if (kind == 1) {
        std::ofstream(elsewhere, std::ios::binary | std::ios::trunc) << content;
        fs::create_symlink(elsewhere, record);
    } else if (kind == 2) {
        if (mkfifo(record.c_str(), 0600) != 0) std::abort();
    } else {
        fs::create_directory(record);
    }
    TempFoldersStaleRemove(base.string());
    if (kind != 0 && !fs::exists(folder / "~KVL0001.TMP")) __builtin_trap();
    if (kind == 1 && !fs::exists(elsewhere)) __builtin_trap();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove(elsewhere, ignored);
    return 0;
}
