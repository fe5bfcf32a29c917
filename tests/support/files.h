#pragma once
// Files of the tests' own: a fresh folder under the test output, and a file's whole bytes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test_support.h"

namespace korvan_test {

// An empty folder test-output/group/name, made anew.
inline std::filesystem::path FreshOutputFolder(const std::string& group, const std::string& name) {
    const std::filesystem::path p = std::filesystem::path(OutputDir()) / group / name;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// The whole file as bytes; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace korvan_test
