#include "platform/temp_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/msgbox.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr const char* kPrefix = "korvantd-";

std::string g_base;
std::function<std::string(const std::string&)> g_maker;
std::string g_tempFolder;
bool g_toldMissing = false;

// What the folder was when made; it is this run's folder only while its path still shows it.
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
    bool operator==(const FolderIdentity&) const = default;
};
std::optional<FolderIdentity> g_identity;
// The folders of this run that are no longer its own: a path in one is never used again.
std::vector<std::string> g_givenUp;
// The names of the files this run wrote in its folder.
std::set<std::string> g_made;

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

// The longest owner record this program writes is a process number and a line end; anything
// longer was not written by it.
constexpr off_t kOwnerRecordMax = 32;

// The highest process number the system hands out (below its pid_max), or the largest pid_t
// when that cannot be read.
long ProcessNumberLimit() {
    long limit = std::numeric_limits<pid_t>::max();
    std::ifstream in("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    if (in >> pidMax && pidMax > 1 && pidMax - 1 < limit) limit = pidMax - 1;
    return limit;
}

// The owner record's text as a process number: digits with blanks or a line end around them,
// and a number a process can have; 0 for anything else.
long OwnerNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    const size_t last = text.find_last_not_of(" \t\r\n");
    const std::string_view digits = text.substr(first, last - first + 1);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    if (pid <= 0 || pid > ProcessNumberLimit()) return 0;
    return pid;
}

// The owner's process number from the record in the open folder, or 0 when the record is
// missing, holds no process number, or is no plain file of the size such a record has: a link
// is not followed, and a FIFO, a device or a huge file is never opened or read, so that no
// folder named like ours can hold up the start.
long OwnerOf(int folder) {
    struct stat named {};
    if (fstatat(folder, kTempFolderOwnerFile, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_size > kOwnerRecordMax)
        return 0;
    const int fd = openat(folder, kTempFolderOwnerFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    // The file opened is still the one looked at (not replaced in between).
    struct stat opened {};
    char text[kOwnerRecordMax + 1];
    ssize_t size = -1;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino) {
        size = 0;
        while (size < static_cast<ssize_t>(sizeof text)) {
            const ssize_t got = read(fd, text + size, sizeof text - static_cast<size_t>(size));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) size = -1;
            if (got <= 0) break;
            size += got;
        }
    }
    close(fd);
    if (size < 0 || size > kOwnerRecordMax) return 0;
    return OwnerNumber(std::string_view(text, static_cast<size_t>(size)));
}

// A folder the private folders may be made in: an existing directory other than the root of
// the file system, as its real path; empty otherwise.
std::string UsableTempBase(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    if (ec || !std::filesystem::is_directory(real, ec) || real == real.root_path()) return {};
    return real.string();
}

}  // namespace

std::string TempFolderBaseChoose(const std::string& named, const std::string& standard) {
    const std::string base = UsableTempBase(named);
    return base.empty() ? UsableTempBase(standard) : base;
}

namespace {

// The base the system's temporary folder is chosen from: a test's, else the one TMPDIR names.
std::string NamedTempBase() {
    if (!g_base.empty()) return g_base;
    const char* named = std::getenv("TMPDIR");
    return named ? named : "";
}

}  // namespace

std::string TempFolderBase() {
    if (!g_tempFolder.empty()) return std::filesystem::path(g_tempFolder).parent_path().string();
    if (!g_base.empty()) return g_base;
    return TempFolderBaseChoose(NamedTempBase(), kStandardTempFolder);
}

void SetTempFolderBase(const std::string& folder) { g_base = folder; }

std::string TempFolderMake(const std::string& base) {
    // Without a base folder the pattern would name a folder at the root of the file system.
    if (UsableTempBase(base).empty()) return {};
    return g_maker ? g_maker(base) : MakeWithOwner(base);
}

void SetTempFolderMaker(std::function<std::string(const std::string& base)> maker) { g_maker = std::move(maker); }

std::string TempFolderMakeChoosing(const std::string& named, const std::string& standard) {
    const std::string chosen = TempFolderBaseChoose(named, standard);
    if (chosen.empty()) return {};
    const std::string folder = TempFolderMake(chosen);
    if (!folder.empty()) return folder;
    // A folder that exists but takes no new folder is no temporary folder for this program.
    const std::string fallback = UsableTempBase(standard);
    return fallback.empty() || fallback == chosen ? std::string() : TempFolderMake(fallback);
}

bool ProcessRuns(long pid) {
    // A number no process can have is no process: cut to a pid_t it could name a process
    // group or, as -1, every process there is.
    if (pid <= 0 || pid > ProcessNumberLimit()) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int TempFoldersStaleRemove(const std::string& base) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        if (path.filename().string().rfind(kPrefix, 0) != 0) continue;
        // Not following a link: a link named like a private folder is no folder of ours.
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) continue;
        struct stat info {};
        const bool ours = fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
        const long owner = ours ? OwnerOf(folder) : 0;
        close(folder);
        if (owner == 0 || owner == static_cast<long>(getpid()) || ProcessRuns(owner)) continue;
        std::error_code ignored;
        if (fs::remove_all(path, ignored) > 0) ++removed;
    }
    return removed;
}

namespace {

// What stands at path, as a folder, without following a link; nullopt when it is none.
std::optional<FolderIdentity> IdentityAt(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return FolderIdentity{st.st_dev, st.st_ino, st.st_uid};
}

std::optional<FolderIdentity> IdentityOf(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return FolderIdentity{st.st_dev, st.st_ino, st.st_uid};
}

bool StillTheFolderMade() {
    return !g_tempFolder.empty() && g_identity && IdentityAt(g_tempFolder) == g_identity;
}

// The folder opened (following no link), only while it is still the folder made; -1 when not.
int OpenFolderMade() {
    if (!StillTheFolderMade()) return -1;
    const int fd = open(g_tempFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && IdentityOf(fd) != g_identity) {
        close(fd);
        return -1;
    }
    return fd;
}

void FolderGiveUp() {
    if (!g_tempFolder.empty()) g_givenUp.push_back(g_tempFolder);
    g_tempFolder.clear();
    g_identity.reset();
    g_made.clear();
}

// The name of path within folder (any depth), or empty when path does not lie in it.
std::string NameWithin(const std::string& folder, const std::string& path) {
    if (folder.empty()) return {};
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return {};
    return path.substr(prefix.size());
}

// Removes what the open folder holds, going into no link: a link is removed itself, a folder
// is opened without following one. Closes fd.
void FolderContentsRemove(int fd) {
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    for (const std::string& name : names) {
        struct stat st {};
        if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) FolderContentsRemove(sub);
            unlinkat(fd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(fd, name.c_str(), 0);
        }
    }
    closedir(dir);
}

}  // namespace

std::string ProgramTempFolder() {
    if (StillTheFolderMade()) return g_tempFolder;
    // Gone, or something else in its place: what stands there now is not this run's to use.
    FolderGiveUp();
    // Never the shared temporary folder itself: its files belong to others. Without a folder
    // of its own the program runs on without temporary files, and says so once.
    g_tempFolder = TempFolderMakeChoosing(NamedTempBase(), kStandardTempFolder);
    if (!g_tempFolder.empty()) {
        g_identity = IdentityAt(g_tempFolder);
        std::erase(g_givenUp, g_tempFolder);
        if (!g_identity) g_tempFolder.clear();
    }
    if (g_tempFolder.empty() && !g_toldMissing) {
        g_toldMissing = true;
        MsgBox("一時ﾌｧｲﾙを作成できません｡\r一時ﾌｧｲﾙを使う機能は使えません｡", MsgButtons::OK, MsgIcon::Exclamation);
    }
    return g_tempFolder;
}

void ProgramTempFolderRemove() {
    if (g_tempFolder.empty()) return;
    // Only a folder this run made for itself is removed, and only while it is still that folder.
    if (g_tempFolder.find("/korvantd-") != std::string::npos) {
        const int fd = OpenFolderMade();
        if (fd >= 0) {
            FolderContentsRemove(fd);
            if (StillTheFolderMade()) rmdir(g_tempFolder.c_str());
        }
    }
    FolderGiveUp();
}

void ProgramTempFolderReset() {
    g_tempFolder.clear();
    g_identity.reset();
    g_givenUp.clear();
    g_made.clear();
    g_toldMissing = false;
}

PrivateFolderPlace ProgramTempPlaceOf(const std::string& path) {
    if (!NameWithin(g_tempFolder, path).empty())
        return StillTheFolderMade() ? PrivateFolderPlace::Ours : PrivateFolderPlace::NoLongerOurs;
    for (const std::string& folder : g_givenUp) {
        if (!NameWithin(folder, path).empty()) return PrivateFolderPlace::NoLongerOurs;
    }
    return PrivateFolderPlace::Elsewhere;
}

void ProgramTempFileMade(const std::string& path) {
    const std::string name = NameWithin(g_tempFolder, path);
    // The program writes its files in the folder itself; anything deeper is not of its making.
    if (name.empty() || name.find('/') != std::string::npos || !StillTheFolderMade()) return;
    g_made.insert(name);
}

void ProgramTempFilesDelete() {
    const int fd = OpenFolderMade();
    if (fd < 0) return;
    // Each by its name in the open folder: an entry is removed, never followed.
    for (const std::string& name : g_made) unlinkat(fd, name.c_str(), 0);
    close(fd);
    g_made.clear();
}
