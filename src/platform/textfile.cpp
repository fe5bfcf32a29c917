#include "platform/textfile.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/temp_folder.h"

namespace {

// Converts with iconv; a character that cannot be converted (or a broken byte sequence) is
// replaced by `replacement` and the conversion goes on one input byte later.
// One converter per direction, opened once: opening one costs far more than converting a line.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

std::string Convert(const char* to, const char* from, std::string_view in, std::string_view replacement) {
    const bool toCp932 = std::strcmp(to, "CP932") == 0;
    thread_local Converter toSjis("CP932", "UTF-8");
    thread_local Converter toUtf8("UTF-8", "CP932");
    Converter& converter = toCp932 ? toSjis : toUtf8;
    if (!converter.ok()) return std::string(in);
    iconv_t cd = converter.get();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);   // a fresh shift state
    std::string out;
    out.reserve(in.size() * 3 / 2 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<size_t>(dst - buf));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip one bad input byte (for UTF-8 input the whole character).
            size_t skip = 1;
            if (std::strcmp(from, "UTF-8") == 0) {
                unsigned char c = static_cast<unsigned char>(*src);
                size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                while (skip < len && skip < srcLeft &&
                       (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
            }
            if (skip > srcLeft) skip = srcLeft;
            src += skip;
            srcLeft -= skip;
            out.append(replacement);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    return out;
}

QString QPath(const std::string& path) { return QString::fromStdString(path); }

std::string Reason(const QString& qtError) { return qtError.toStdString(); }

constexpr const char* kNotFoundText = "ファイルが見つかりません。";

// "<what>。(<name> はファイルではありません)": something other than a regular file stands
// where a file of the private folder belongs.
std::string NotAFile(const char* what, const std::string& path) {
    return std::string(what) + "。(" + FileNameOnly(path) + " はファイルではありません)";
}

// A file of the program's private folder, read only when it is a regular file of that folder:
// a link there is not followed (its target is no file of the folder), and a FIFO, a folder or
// a device is never opened for reading, so that no such thing can hold up the read or hand its
// content to the program. The file opened is checked to be the one looked at. A file of a
// folder that is no longer the program's own is not there, as in a folder deleted.
std::optional<std::string> ReadPrivateBytes(const std::string& path, std::string* error, size_t maxBytes,
                                            bool* tooLarge) {
    auto refuse = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (ProgramTempPlaceOf(path) == PrivateFolderPlace::NoLongerOurs) return refuse(kNotFoundText);
    auto refuseTooLarge = [&] {
        if (tooLarge) *tooLarge = true;
        return refuse(kFileTooLargeText);
    };
    auto systemReason = [](const char* what, int code) {
        return std::string(what) + "。(" + Reason(qt_error_string(code)) + ")";
    };
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return refuse(kNotFoundText);
        return refuse(systemReason("ファイルを開けません", errno));
    }
    if (!S_ISREG(named.st_mode)) return refuse(NotAFile("ファイルを開けません", path));
    if (named.st_size < 0 || static_cast<unsigned long long>(named.st_size) > maxBytes) return refuseTooLarge();
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) return refuse(NotAFile("ファイルを開けません", path));
        if (errno == ENOENT) return refuse(kNotFoundText);
        return refuse(systemReason("ファイルを開けません", errno));
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        close(fd);
        return refuse(NotAFile("ファイルを開けません", path));
    }
    std::string data;
    char buffer[16384];
    int readError = 0;
    while (data.size() <= maxBytes) {
        const size_t want = std::min(sizeof buffer, maxBytes + 1 - data.size());
        const ssize_t got = read(fd, buffer, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) readError = errno;
        if (got <= 0) break;
        data.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    if (readError != 0) return refuse(systemReason("ファイルを読み込めません", readError));
    if (data.size() > maxBytes) return refuseTooLarge();
    return data;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, "?"); }
std::string Cp932ToUtf8(std::string_view sjis) { return Convert("UTF-8", "CP932", sjis, "\xEF\xBF\xBD"); }

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error, size_t maxBytes,
                                         bool* tooLarge, FileTarget target) {
    if (tooLarge) *tooLarge = false;
    if (target == FileTarget::PrivateFile) return ReadPrivateBytes(path, error, maxBytes, tooLarge);
    QFile f(QPath(path));
    const QFileInfo info(f);
    if (!info.isFile()) {
        if (error) *error = kNotFoundText;
        return std::nullopt;
    }
    auto refuseTooLarge = [&] {
        if (error) *error = kFileTooLargeText;
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    };
    if (info.size() < 0 || static_cast<unsigned long long>(info.size()) > maxBytes) return refuseTooLarge();
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = "ファイルを開けません。(" + Reason(f.errorString()) + ")";
        return std::nullopt;
    }
    QByteArray data = f.read(static_cast<qint64>(maxBytes) + 1);
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = "ファイルを読み込めません。(" + Reason(f.errorString()) + ")";
        return std::nullopt;
    }
    if (static_cast<size_t>(data.size()) > maxBytes) return refuseTooLarge();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::string* error) {
    auto bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines = SplitLines(*bytes);
    for (auto& line : lines) line = Cp932ToUtf8(line);
    return lines;
}

namespace {

// A file of the program's own folder is written only as a regular file of that folder: a
// symbolic link in its place is removed (not followed, so its target stays as it is), and
// anything else that is no regular file (a folder, a FIFO, a device) is refused. The save file
// would follow a link to its target and replace whatever stands there. Nothing is written in a
// folder that is no longer the program's own: it is refused as a folder deleted would be.
bool PrivatePlaceReady(const std::string& path, std::string& error) {
    if (ProgramTempPlaceOf(path) == PrivateFolderPlace::NoLongerOurs) {
        error = "ファイルを作成できません。(" + Reason(qt_error_string(ENOENT)) + ")";
        return false;
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISREG(st.st_mode)) return true;
    if (S_ISLNK(st.st_mode) && unlink(path.c_str()) == 0) return true;
    error = NotAFile("ファイルを作成できません", path);
    return false;
}

// The reason a write stopped: the device's own, or, should it have none, that not every byte
// went out.
std::string WriteReason(const QSaveFile& f) {
    if (f.error() != QFileDevice::NoError && !f.errorString().isEmpty()) return Reason(f.errorString());
    return "書き込みが途中で止まりました";
}

}  // namespace

TextFileResult WriteFileBytes(const std::string& path, std::string_view bytes, FileTarget target) {
    TextFileResult result;
    if (target == FileTarget::PrivateFile && !PrivatePlaceReady(path, result.error)) return result;
    QSaveFile f(QPath(path));
    // Unbuffered, so that every byte reaches the system in the write itself: a buffered save
    // file writes its last bytes in its commit, and that commit reports success even when
    // those bytes found the disk full. A write cut short is tried again for the rest, which
    // then fails with the system's reason.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = "ファイルを作成できません。(" + Reason(f.errorString()) + ")";
        return result;
    }
    const char* next = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = f.write(next, left);
        if (written <= 0) break;
        next += written;
        left -= written;
    }
    if (left > 0 || !f.flush() || f.error() != QFileDevice::NoError) {
        result.error = "ファイルに書き込めません。(" + WriteReason(f) + ")";
        f.cancelWriting();   // the old file is left as it was
        return result;
    }
    if (!f.commit()) {
        result.error = "ファイルを保存できません。(" + Reason(f.errorString()) + ")";
        return result;
    }
    if (target == FileTarget::PrivateFile) ProgramTempFileMade(path);
    result.ok = true;
    return result;
}

TextFileResult WriteTextLines(const std::string& path, const std::vector<std::string>& lines, FileTarget target) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += Utf8ToCp932(line);
        bytes += "\r\n";
    }
    return WriteFileBytes(path, bytes, target);
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    return QFileInfo(QPath(path)).isFile();
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    std::string exact = JoinPath(folder, name);
    if (FileExists(exact)) return exact;
    QDir dir(QPath(folder.empty() ? std::string(".") : folder));
    const QString wanted = QString::fromStdString(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return JoinPath(folder, entry.toStdString());
    }
    return {};
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    bool folderEnds = folder.back() == '/';
    bool nameStarts = name.front() == '/';
    if (folderEnds && nameStarts) return folder + name.substr(1);
    if (folderEnds || nameStarts) return folder + name;
    return folder + "/" + name;
}

bool MakeParentFolder(const std::string& path) {
    QFileInfo info(QPath(path));
    QDir dir = info.absoluteDir();
    return dir.exists() || dir.mkpath(QStringLiteral("."));
}

std::string FileNameOnly(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
