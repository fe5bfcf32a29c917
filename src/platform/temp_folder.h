#pragma once
// The program's private folders for temporary files: "korvantd-XXXXXX" in the system's
// temporary folder, each holding a record of the process that owns it, which that process
// keeps locked for its whole life. The folder of this run is made on first use with a name no
// other running program can take, so that two programs never share or delete each other's
// files, and removed at the end. Nothing outside such a folder is ever made or deleted here.
#include <functional>
#include <string>

// The folder's path, made in the system's temporary folder (TempFolderMakeChoosing); empty
// when it can be made neither there nor in the standard one (full, out of inodes, not
// writable): the user is told once, and the steps that need it then refuse. Never the shared
// temporary folder itself.
// The folder is known by what it was when made: a real folder (not a link to one), its owner,
// its device and inode. Each call looks again, following no link; when something else stands
// at the path (a link, a folder moved in or mounted over it, a file, a FIFO) or nothing does,
// the folder is given up for good (never read, written or deleted through again) and a new one
// is made, as on first use.
std::string ProgramTempFolder();
// Removes the private temporary folder with what is left in it, only while it is still the
// folder made; nothing is followed through a link, in it or in its place. Lets go of the lock
// on an owner record removed with it.
void ProgramTempFolderRemove();
// Forgets the folder, the folders given up, the files made and the message given (a new run,
// for tests).
void ProgramTempFolderReset();

// Where a file of the private folder lies, by its path: in this run's folder while it is still
// the folder made; in a folder of this run that is no longer its own (given up, removed, or
// replaced since the last look); or elsewhere (no folder of this run: a test's own folder).
enum class PrivateFolderPlace { Ours, NoLongerOurs, Elsewhere };
PrivateFolderPlace ProgramTempPlaceOf(const std::string& path);
// Notes a file this run wrote in its folder (by its path), so that the end deletes it; a path
// outside the folder as it is now is not noted.
void ProgramTempFileMade(const std::string& path);
// Deletes the files this run noted in its folder, and only while it is still the folder made
// (a link in a file's place goes, its target stays). Another's file put there stays.
void ProgramTempFilesDelete();

// The folder the private folders are made in: the one this run's folder was made in, once it
// is made; before, the system's temporary folder, unless a test points it elsewhere (an empty
// text restores the system's). The system's is the one TMPDIR names when that is a directory,
// else the standard one; empty when neither can be used.
std::string TempFolderBase();
inline constexpr const char* kStandardTempFolder = "/tmp";
// The choice TempFolderBase makes: the named folder, else the standard one, each only when it
// is an existing directory and not the root of the file system (as its real path), and when
// that path is valid UTF-8 (the file reads and writes could reach nothing in it otherwise);
// empty when neither is.
std::string TempFolderBaseChoose(const std::string& named, const std::string& standard);
void SetTempFolderBase(const std::string& folder);

// The name of the owner record inside a private folder: the owner's process number as text
// and, after a blank, the mark "locked" when the owner holds an flock on the record (older
// records hold the number alone).
inline constexpr const char* kTempFolderOwnerFile = "owner.pid";

// Makes a new private folder in base with this process as its owner; empty when it cannot be
// made (the temporary folder full, out of inodes, not writable, no directory or the root of
// the file system, a name that is not UTF-8, an empty base included). Never falls back to
// base. The owner record stays open and locked (flock) while this process lives, or until the
// folder is removed and another made; a program this process starts does not inherit it.
std::string TempFolderMake(const std::string& base);
// Tests replace the making of a folder to stand for a full disk (null restores it).
void SetTempFolderMaker(std::function<std::string(const std::string& base)> maker);
// Makes a new private folder in the base TempFolderBaseChoose takes of named and standard, or,
// when none can be made there (a read-only file system, a folder of the system such as /proc,
// a full disk), in the standard one. Empty when neither takes it.
std::string TempFolderMakeChoosing(const std::string& named, const std::string& standard);

// True when a process of that number runs (one of another user included); never for a number
// no process can have (0, negative, above the system's highest process number).
bool ProcessRuns(long pid);

// Removes the private folders in base that belong to this user and whose owner no longer runs.
// Only folders named exactly as TempFolderMake names them ("korvantd-" and six letters or
// digits) are looked at. A folder without a readable owner record, of another user, of this
// process or of a running process is kept. An owner runs while it holds its record's lock,
// in whatever PID namespace it lives; the lock is held while the folder is removed. An older
// record without the lock's mark is judged by its process number, which only names a process
// of this namespace. The record is read only when it is a plain file of a record's size, never
// through a link; one that is not, or that holds no process number, keeps its folder like a
// garbled one. The number of folders removed.
int TempFoldersStaleRemove(const std::string& base);
