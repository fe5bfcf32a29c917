#include "platform/temp_folder.h"

#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {
std::string g_tempFolder;
}  // namespace

std::string ProgramTempFolder() {
    if (!g_tempFolder.empty() && std::filesystem::is_directory(g_tempFolder)) return g_tempFolder;
    g_tempFolder.clear();
    const std::string pattern = QDir::tempPath().toStdString() + "/korvantd-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // Never the shared temporary folder itself: its files belong to others.
    if (mkdtemp(buffer.data())) g_tempFolder = buffer.data();
    return g_tempFolder;
}

void ProgramTempFolderRemove() {
    if (g_tempFolder.empty()) return;
    // Only a folder this run made for itself is removed.
    if (g_tempFolder.find("/korvantd-") != std::string::npos) {
        std::error_code ec;
        std::filesystem::remove_all(g_tempFolder, ec);
    }
    g_tempFolder.clear();
}
