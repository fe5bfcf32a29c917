#pragma once
// Private temporary folders made by hand for the tests of the start's clean-up: a fresh base,
// the number of a process that has ended, and a folder named like a private one with an owner
// record and a temporary file.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/temp_folder.h"
#include "test_support.h"

namespace korvan_test {

inline std::filesystem::path FreshFolder(const std::string& name) {
    std::filesystem::path p = std::filesystem::path(OutputDir()) / "temp_folder" / name;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// The number of a process that has ended (a child that exited at once and was reaped).
inline long DeadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// A folder named name in base whose owner record holds owner (no record when owner is empty).
inline std::filesystem::path FolderOwnedBy(const std::filesystem::path& base, const std::string& name,
                                           const std::string& owner) {
    const std::filesystem::path folder = base / name;
    std::filesystem::create_directories(folder);
    if (!owner.empty()) std::ofstream(folder / kTempFolderOwnerFile) << owner << '\n';
    std::ofstream(folder / "~KVL0001.TMP") << "x";
    return folder;
}

}  // namespace korvan_test
