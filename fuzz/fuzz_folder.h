#pragma once
// A folder of the target's own under /tmp ("korvan-fuzz-" + name + a unique ending), made on
// first use and removed with what is in it when the run ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string& FuzzFolder(const char* name) {
    static const std::string folder = [name] {
        std::string pattern = std::string("/tmp/korvan-fuzz-") + name + "-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    static const bool removedAtExit = [] {
        return std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }) == 0;
    }();
    (void)removedAtExit;
    return folder;
}
