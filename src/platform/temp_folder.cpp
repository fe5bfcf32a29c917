#include "platform/temp_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>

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

// The mark after the process number in an owner record: its writer holds an flock on the
// record for as long as it lives. The kernel drops that lock when the process ends, however it
// ends, and it is seen from every PID namespace, where a process number is not.
constexpr std::string_view kOwnerLockMark = "locked";

// The owner records this process has made and holds locked, each open for the whole run (not
// passed on to a program it starts). A record that was deleted with its folder is let go the
// next time a folder is made; one that still lies in a folder keeps that folder alive.
std::vector<int> g_ownerLocks;

void OwnerLocksOfRemovedFoldersDrop() {
    std::erase_if(g_ownerLocks, [](int fd) {
        struct stat info {};
        if (fstat(fd, &info) == 0 && info.st_nlink > 0) return false;
        close(fd);
        return true;
    });
}

// Writes the whole text to fd; false when any of it is not written.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        text.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// The owner record is locked before a byte of it is written: a start that reads the mark can
// always rely on the lock being taken already (an empty record keeps its folder as a garbled
// one). Where the file system takes no flock, the record holds the number alone and is judged
// by it.
std::string MakeWithOwner(const std::string& base) {
    std::string pattern = base + "/" + kPrefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return {};
    const std::string folder = buffer.data();
    const int fd = open((folder + "/" + kTempFolderOwnerFile).c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    const bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    std::string record = std::to_string(static_cast<long>(getpid()));
    if (locked) {
        record += ' ';
        record += kOwnerLockMark;
    }
    record += '\n';
    if (fd < 0 || !WriteAll(fd, record)) {
        // A folder without its owner record would never be cleared after a crash: give it up.
        if (fd >= 0) close(fd);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return {};
    }
    OwnerLocksOfRemovedFoldersDrop();
    if (locked) g_ownerLocks.push_back(fd);
    else close(fd);
    return folder;
}

// The longest owner record this program writes is a process number, the lock's mark and a line
// end; anything longer was not written by it.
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

// What an owner record says: the owner's process number (0 when it names none) and whether the
// owner holds a lock on the record.
struct OwnerRecord {
    long pid = 0;
    bool locked = false;
};

// The owner record's text: a process number, as digits, and a number a process can have,
// optionally followed by the lock's mark after a blank; blanks or a line end may stand around
// them. Anything else names no owner.
OwnerRecord OwnerNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    std::string_view digits = text.substr(first, last - first + 1);
    bool locked = false;
    const size_t blank = digits.find_first_of(" \t");
    if (blank != std::string_view::npos) {
        const std::string_view mark = digits.substr(digits.find_first_not_of(" \t", blank));
        if (mark != kOwnerLockMark) return {};
        locked = true;
        digits = digits.substr(0, blank);
    }
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    if (pid <= 0 || pid > ProcessNumberLimit()) return {};
    return {pid, locked};
}

// An owner record read from a folder, kept open while the folder is judged and removed, so
// that its lock can be tried and held.
struct OpenOwnerRecord {
    OwnerRecord record;
    int fd = -1;
    OpenOwnerRecord() = default;
    OpenOwnerRecord(const OpenOwnerRecord&) = delete;
    OpenOwnerRecord& operator=(const OpenOwnerRecord&) = delete;
    ~OpenOwnerRecord() {
        if (fd >= 0) close(fd);
    }
};

// The owner record in the open folder; no owner when the record is missing, holds no process
// number, or is no plain file of the size such a record has: a link is not followed, and a
// FIFO, a device or a huge file is never opened or read, so that no folder named like ours can
// hold up the start.
void OwnerOf(int folder, OpenOwnerRecord& owner) {
    struct stat named {};
    if (fstatat(folder, kTempFolderOwnerFile, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_size > kOwnerRecordMax)
        return;
    const int fd = openat(folder, kTempFolderOwnerFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    owner.fd = fd;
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
    if (size < 0 || size > kOwnerRecordMax) return;
    owner.record = OwnerNumber(std::string_view(text, static_cast<size_t>(size)));
}

// True when fd is one of the owner records this process holds locked.
bool HeldByThisProcess(int fd) {
    struct stat record {};
    if (fstat(fd, &record) != 0) return false;
    for (const int held : g_ownerLocks) {
        struct stat info {};
        if (fstat(held, &info) == 0 && info.st_dev == record.st_dev && info.st_ino == record.st_ino) return true;
    }
    return false;
}

// True when the owner of the record is gone: for a record with the lock's mark, when its lock
// can be taken (it is then kept until the folder is removed, so no one else takes the folder
// meanwhile); for an older record of the number alone, when no process of that number runs
// here. A lock that cannot be tried for another reason counts as held. This process's own
// folder is never gone: its lock would keep it anyway; the number is no guard for a marked
// record, since a process of another namespace can have this process's number (each
// container's first process is 1).
bool OwnerGone(const OpenOwnerRecord& owner) {
    if (owner.record.pid == 0) return false;
    if (owner.record.locked) return !HeldByThisProcess(owner.fd) && flock(owner.fd, LOCK_EX | LOCK_NB) == 0;
    return owner.record.pid != static_cast<long>(getpid()) && !ProcessRuns(owner.record.pid);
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

// True for a name of the private folders as mkdtemp makes them: the prefix and exactly six of
// its characters (letters and digits); a user's "korvantd-my-notes" is none.
bool PrivateFolderName(std::string_view name) {
    const std::string_view prefix = kPrefix;
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
    for (const char c : name.substr(prefix.size())) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

// A folder the private folders may be made in: an existing directory other than the root of
// the file system, as its real path, and a path that comes through a QString unchanged (the
// file reads and writes take their paths through one: in a folder whose name is not UTF-8
// every one of them would fail); empty otherwise.
std::string UsableTempBase(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    if (ec || !std::filesystem::is_directory(real, ec) || real == real.root_path()) return {};
    if (QString::fromStdString(real.string()).toStdString() != real.string()) return {};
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
        if (!PrivateFolderName(path.filename().string())) continue;
        // Not following a link: a link named like a private folder is no folder of ours.
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) continue;
        struct stat info {};
        const bool ours = fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
        OpenOwnerRecord owner;
        if (ours) OwnerOf(folder, owner);
        if (!OwnerGone(owner)) {
            close(folder);
            continue;
        }
        // Through the folder judged, following no link, while its owner's lock is held.
        FolderContentsRemove(folder);
        if (rmdir(path.c_str()) == 0) ++removed;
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
    OwnerLocksOfRemovedFoldersDrop();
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
