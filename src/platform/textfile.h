#pragma once
// Text files as the program keeps them: Shift-JIS on disk (converted with iconv's CP932, which,
// unlike "SHIFT_JIS", keeps "\" and "~" as they are), CR LF line ends; UTF-8 in memory.
// Every file the program writes goes through QSaveFile: the old file stays whole until the new
// one is complete, and a failed write says so.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Converts between UTF-8 and CP932. Characters that do not convert become "?" (to CP932) or
// U+FFFD (to UTF-8); the conversion never fails as a whole.
std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view sjis);

// Splits raw file bytes into lines at CR LF, LF or a lone CR; the last line may lack an end.
std::vector<std::string> SplitLines(std::string_view bytes);

struct TextFileResult {
    bool ok = false;
    std::string error;   // a short reason in the user's words when not ok
};

// No file the program reads from outside (documents, settings, part sizes, colours) comes near
// this size; a larger one is refused before a byte of it is read.
inline constexpr size_t kReadFileMaxBytes = 4u << 20;
inline constexpr const char* kFileTooLargeText = "ﾌｧｲﾙが大きすぎます｡";

// What a read or a write may find at its path. A file the user named is read and written where
// the name leads, through a symbolic link to its target. A file the program keeps in its
// private folder is only ever a regular file of that folder: a read never follows a link in
// its place and never opens a FIFO, a folder or a device there (each is "not a file"); a write
// removes such a link first (its target is left alone) and refuses anything else that is no
// regular file. A path in a folder of the run that is no longer its own (ProgramTempPlaceOf) is
// neither read nor written, like a file of a deleted folder; a file written in the run's folder
// is noted for deletion at the end.
enum class FileTarget { UserFile, PrivateFile };

// Reads a whole file as CP932 lines (converted to UTF-8). nullopt when it cannot be read;
// the reason goes to *error when given.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::string* error = nullptr);
// Reads raw bytes (no conversion). nullopt when it cannot be read. The file's size is asked
// first: one above maxBytes is not read (*error gets kFileTooLargeText and *tooLarge is set),
// and no more than maxBytes + 1 bytes are ever read, should the file grow meanwhile.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error = nullptr,
                                         size_t maxBytes = kReadFileMaxBytes, bool* tooLarge = nullptr,
                                         FileTarget target = FileTarget::UserFile);

// Writes lines as CP932 with CR LF after each line, through QSaveFile.
TextFileResult WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                              FileTarget target = FileTarget::UserFile);
// Writes raw bytes through QSaveFile. Every byte is written and the device asked for its error
// before the new file takes the old one's place; a write cut short or a full disk leaves the
// old file byte for byte and says why.
TextFileResult WriteFileBytes(const std::string& path, std::string_view bytes,
                              FileTarget target = FileTarget::UserFile);

// True when a file (not a folder) exists at path.
bool FileExists(const std::string& path);
// Finds a file in folder whose name equals name without regard to case; the full path, or
// empty when there is none (the program's data file names are matched this way).
std::string FindFileNoCase(const std::string& folder, const std::string& name);
// Makes the folder that path lies in (and its parents) when it is missing. False when it cannot.
bool MakeParentFolder(const std::string& path);
// folder + "/" + name (no doubled separator).
std::string JoinPath(const std::string& folder, const std::string& name);
// The last part of a path, after its last "/" (the whole path when it has none).
std::string FileNameOnly(const std::string& path);
