#pragma once
// Helpers shared by the test programs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/msgbox.h"

class PictureBox;

namespace korvan_test {

// Fixes the screen at 15 twips per pixel and makes every message box answer from a script
// (by default: OK / the first button), so no test ever waits for a person.
void InstallTestDefaults();

// The default answers: every message box takes its first button (OK for OK and OK/Cancel, Yes
// for Yes/No and Yes/No/Cancel, Retry for Retry/Cancel); file, folder and colour dialogs cancel.
// InstallDialogDefaults() puts them back and clears the message-box history.
MsgAnswer FirstButton(const MsgBoxCall& call);
void InstallDialogDefaults();

// While alive, message boxes take these answers in order (then the first button again); the
// history is cleared on construction.
class ScopedMsgAnswers {
public:
    explicit ScopedMsgAnswers(std::vector<MsgAnswer> answers);
    ~ScopedMsgAnswers();
    ScopedMsgAnswers(const ScopedMsgAnswers&) = delete;
    ScopedMsgAnswers& operator=(const ScopedMsgAnswers&) = delete;
private:
    std::vector<MsgAnswer> answers_;
    size_t next_ = 0;
};

// While alive, file dialogs return these paths in order (then cancel); every request is kept.
class ScopedFileDialog {
public:
    explicit ScopedFileDialog(std::vector<std::string> answers);
    ~ScopedFileDialog();
    ScopedFileDialog(const ScopedFileDialog&) = delete;
    ScopedFileDialog& operator=(const ScopedFileDialog&) = delete;
    std::vector<FileDialogRequest> requests;
private:
    std::vector<std::string> answers_;
    size_t next_ = 0;
};

// While alive, colour dialogs answer with these colours in order (nullopt: the person
// cancels; after the list every dialog cancels); the colour each one was preset with is kept.
class ScopedColorDialog {
public:
    explicit ScopedColorDialog(std::vector<std::optional<unsigned>> answers);
    ~ScopedColorDialog();
    ScopedColorDialog(const ScopedColorDialog&) = delete;
    ScopedColorDialog& operator=(const ScopedColorDialog&) = delete;
    std::vector<unsigned> presets;
private:
    std::vector<std::optional<unsigned>> answers_;
    size_t next_ = 0;
};

// Folder of the shipped data files (data/), of the test fixtures (tests/data/), and a folder under
// the build tree where tests write pictures for a person to look at.
std::string DataDir();
std::string FixtureDir();
std::string OutputDir();

// FNV-1a over a picture's size and every pixel (0x00BBGGRR, four bytes each, lowest first): the
// whole-image references compare it.
uint64_t PictureHash(const PictureBox& picture);

// Makes a sparse file of the given size (no block of it written): a huge file that costs no disk.
bool MakeSparseFile(const std::string& path, unsigned long long size);
// Bytes this process has read through read calls so far (the kernel's count), to show that a
// step did not read a file.
unsigned long long ProcessBytesRead();

}  // namespace korvan_test
