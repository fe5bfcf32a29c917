#include "platform/temp_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "platform/msgbox.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr const char* kPrefix = "korvantd-";

std::string g_base;
std::function<std::string(const std::string&)> g_maker;
std::string g_tempFolder;
bool g_toldMissing = false;

std::string MakeWithOwner(const std::string& base) {
    std::string pattern = base + "/" + kPrefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return {};
    const std::string folder = buffer.data();
    std::ofstream owner(folder + "/" + kTempFolderOwnerFile, std::ios::trunc);
    owner << static_cast<long>(getpid()) << '\n';
    owner.close();
    if (!owner) {
        // A folder without its owner record would never be cleared after a crash: give it up.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return {};
    }
    return folder;
}

// The owner's process number, or 0 when the record is missing or holds no number.
long OwnerOf(const std::filesystem::path& folder) {
    std::ifstream in(folder / kTempFolderOwnerFile);
    long pid = 0;
    if (!(in >> pid) || pid <= 0) return 0;
    return pid;
}

}  // namespace

std::string TempFolderBase() { return g_base.empty() ? QDir::tempPath().toStdString() : g_base; }

void SetTempFolderBase(const std::string& folder) { g_base = folder; }

std::string TempFolderMake(const std::string& base) { return g_maker ? g_maker(base) : MakeWithOwner(base); }

void SetTempFolderMaker(std::function<std::string(const std::string& base)> maker) { g_maker = std::move(maker); }

bool ProcessRuns(long pid) {
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int TempFoldersStaleRemove(const std::string& base) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        if (path.filename().string().rfind(kPrefix, 0) != 0) continue;
        struct stat info {};
        // lstat: a link named like a private folder is no folder of ours.
        if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) continue;
        const long owner = OwnerOf(path);
        if (owner == 0 || owner == static_cast<long>(getpid()) || ProcessRuns(owner)) continue;
        std::error_code ignored;
        if (fs::remove_all(path, ignored) > 0) ++removed;
    }
    return removed;
}

std::string ProgramTempFolder() {
    if (!g_tempFolder.empty() && std::filesystem::is_directory(g_tempFolder)) return g_tempFolder;
    // Never the shared temporary folder itself: its files belong to others. Without a folder
    // of its own the program runs on without temporary files, and says so once.
    g_tempFolder = TempFolderMake(TempFolderBase());
    if (g_tempFolder.empty() && !g_toldMissing) {
        g_toldMissing = true;
        MsgBox("一時ﾌｧｲﾙを作成できません｡\r一時ﾌｧｲﾙを使う機能は使えません｡", MsgButtons::OK, MsgIcon::Exclamation);
    }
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

void ProgramTempFolderReset() {
    g_tempFolder.clear();
    g_toldMissing = false;
}
