/*
 * Answers the program's dialogs from scripts, so that tests run with nobody at the screen, and
 * gives tests their folders and a few measures of pictures, files and reads. The defaults go in
 * first; a Scoped object then puts in its own script for one kind of dialog. Its destructor
 * installs the default again, not the script that stood before, so two objects of the same kind
 * must not be nested.
 */
#include "test_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace korvan_test {

MsgAnswer FirstButton(const MsgBoxCall& call) {
    switch (call.buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgAnswer::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    }
    return MsgAnswer::OK;
}

void InstallDialogDefaults() {
    SetMsgBoxScript(FirstButton);
    // An empty path stands for a cancelled dialog, as false does in the scripts below, which leave
    // their argument as it was.
    SetFileDialogScript([](const FileDialogRequest&) { return std::string(); });
    SetFolderDialogScript([](const std::string&) { return std::string(); });
    SetColorDialogScript([](unsigned&) { return false; });
    SetFontDialogScript([](FontChoice&) { return false; });
    SetPrintSetupDialogScript([] { return false; });
    ClearMsgBoxHistory();
}

void InstallTestDefaults() {
    SetScreenTwips(15, 15);
    InstallDialogDefaults();
}

ScopedMsgAnswers::ScopedMsgAnswers(std::vector<MsgAnswer> answers) : answers_(std::move(answers)) {
    ClearMsgBoxHistory();
    // The script keeps a pointer to this object, so the object must neither move nor be copied,
    // and its destructor has to replace the script before the answers go.
    SetMsgBoxScript([this](const MsgBoxCall& call) {
        if (next_ < answers_.size()) return answers_[next_++];
        return FirstButton(call);
    });
}
ScopedMsgAnswers::~ScopedMsgAnswers() { SetMsgBoxScript(FirstButton); }

ScopedFileDialog::ScopedFileDialog(std::vector<std::string> answers) : answers_(std::move(answers)) {
    SetFileDialogScript([this](const FileDialogRequest& request) {
        requests.push_back(request);
        if (next_ < answers_.size()) return answers_[next_++];
        return std::string();
    });
}
ScopedFileDialog::~ScopedFileDialog() {
    SetFileDialogScript([](const FileDialogRequest&) { return std::string(); });
}

ScopedColorDialog::ScopedColorDialog(std::vector<std::optional<unsigned>> answers) : answers_(std::move(answers)) {
    SetColorDialogScript([this](unsigned& color) {
        // Recorded before an answer is looked up, so cancelled dialogs count in presets too. A
        // nullopt uses up its place in the list just as a colour does.
        presets.push_back(color);
        if (next_ >= answers_.size()) return false;
        const std::optional<unsigned> answer = answers_[next_++];
        if (!answer) return false;
        color = *answer;
        return true;
    });
}
ScopedColorDialog::~ScopedColorDialog() { SetColorDialogScript([](unsigned&) { return false; }); }

std::string DataDir() { return KORVAN_DATA_DIR; }
std::string FixtureDir() { return KORVAN_TEST_DATA_DIR; }
std::string OutputDir() {
    std::filesystem::create_directories(KORVAN_OUTPUT_DIR);
    return KORVAN_OUTPUT_DIR;
}

uint64_t PictureHash(const PictureBox& picture) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t v) {
        for (int b = 0; b < 4; ++b) {
            h ^= (v >> (8 * b)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    // The size goes in first: a 2 by 3 picture and a 3 by 2 one with the same run of pixels feed
    // the hash different values.
    mix(uint32_t(picture.PixelWidth()));
    mix(uint32_t(picture.PixelHeight()));
    const size_t n = size_t(picture.PixelWidth()) * size_t(picture.PixelHeight());
    for (size_t i = 0; i < n; ++i) mix(picture.Pixels()[i]);
    return h;
}

bool MakeSparseFile(const std::string& path, unsigned long long size) {
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (fd < 0) return false;
    // An existing file was emptied on opening; ftruncate then sets the length without writing
    // data, and the new range reads as zeros.
    const bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    ::close(fd);
    return ok;
}

unsigned long long ProcessBytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    unsigned long long value = 0;
    // The file holds pairs such as "rchar: 4096". Without that name, or when the file cannot be
    // opened, the result is 0.
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return 0;
}

}  // namespace korvan_test
