/*
 * Keeps the run's picture list and moves pictures between their data files, slot 10 and the sheets
 * they were made from. A choice sets the current index, writes slot 10 back to the file of the
 * entry shown, and then loads the chosen file into slot 10 before drawing it. Switching pictures
 * therefore touches data files only, while closing also hands page settings back to a sheet that
 * is still linked. The current index says what was asked for and the shown index says whose values
 * slot 10 holds, so a failed load returns the first to the second.
 */
#include "picture/picture_history.h"

#include <array>

#include "document/trim.h"
#include "picture/page_render.h"
#include "picture/picture_data.h"
#include "picture/picture_state.h"
#include "platform/date_time.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/textfile.h"

namespace {

bool ValidEntry(int k, int count) { return k >= 0 && k < count; }

// The characters of a UTF-8 text (a stray byte counts as one).
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // Starting at 1 makes the loop advance even on a malformed byte. Bytes of the form
        // 10xxxxxx join the character before them, so the three bytes of "ｺ" come out as one
        // element.
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Empty when the link is too short to hold a number or when there is no temporary folder.
std::string PicturePathOfLink(const std::string& link) {
    const std::string number = PictureLinkNumber(link);
    return number.empty() ? std::string() : PictureFilePath(PictureDataFileName(number));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The model

long long PictureHistory::SheetSerialOf(int k) const {
    return ValidEntry(k, Count()) ? serials_[static_cast<size_t>(k)] : 0;
}

// The four lists must grow together, since one index reads them all.
void PictureHistory::AddNewest(const std::string& title, const std::string& link, long long sheetSerial) {
    titles_.insert(titles_.begin(), title);
    links_.insert(links_.begin(), link);
    captions_.insert(captions_.begin(), title);
    serials_.insert(serials_.begin(), sheetSerial);
    // The entries below keep their pictures: the indexes that name them move down with them.
    if (current_ >= 0) ++current_;
    // An index of -1 means none and must stay so; a shown entry 0 becomes 1.
    if (checked_ >= 0) ++checked_;
    if (shown_ >= 0) ++shown_;
}

void PictureHistory::Choose(int k) {
    SetCurrent(k);
    PictureHistorySelect();
}

// An index outside the list becomes -1, which PictureHistorySelect takes as nothing to load or
// draw.
void PictureHistory::SetCurrent(int k) { current_ = ValidEntry(k, Count()) ? k : -1; }

void PictureHistory::SetLink(int k, const std::string& link) {
    if (ValidEntry(k, Count())) links_[static_cast<size_t>(k)] = link;
}

// Assigning a fresh object also puts the three indexes back to -1, so none points into the emptied
// lists.
void PictureHistory::Clear() { *this = PictureHistory{}; }

PictureHistory& PictureHistoryModel() {
    static PictureHistory history;
    return history;
}

// ---------------------------------------------------------------------------------------------
// Link entries and titles

std::string PictureLinkEntry(int number, int slot, bool linked) {
    // The readers below go by fixed positions, so the number must fill four characters and the
    // slot one: 12, 3 and true give "0012:3:True", with the slot at index 5 and the flag from
    // index 7.
    return Format(number, "0000") + ":" + std::to_string(slot) + ":" + (linked ? "True" : "False");
}

std::string PictureLinkNumber(const std::string& link) { return link.size() >= 4 ? link.substr(0, 4) : std::string(); }

int PictureLinkSlot(const std::string& link) {
    if (link.size() < 6) return -1;
    const char c = link[5];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool PictureLinkLinked(const std::string& link) {
    return link.size() >= 8 && Trim(link.substr(7)).compare(0, 1, "T") == 0;
}

std::string PictureCaptionName(const std::string& caption) {
    // The caption is "ｺｰｽ名 [ " name " ]": its first 7 characters and its last 2 are not the name.
    const std::vector<std::string> chars = Characters(caption);
    std::string name;
    // "ｺｰｽ名 [ AB ]" has 11 characters, so indexes 7 and 8 are taken, giving "AB". Writing i + 2 on
    // the left avoids an unsigned wrap on captions shorter than two characters, which give an
    // empty name.
    for (size_t i = 7; i + 2 < chars.size(); ++i) name += chars[i];
    return name;
}

std::string PictureTitle(const std::string& caption, double when) {
    return PictureCaptionName(caption) + " " + DateTimeText(when);
}

bool PageSettingsCopy(const Sheet& from, Sheet& to) {
    bool differed = false;
    // The target is assigned whether or not a difference was already found, so the flag never cuts
    // the copying short.
    auto copy = [&differed](const auto& source, auto& target) {
        if (!(target == source)) differed = true;
        target = source;
    };
    copy(from.PrinterOrientation, to.PrinterOrientation);
    copy(from.PaperSize, to.PaperSize);
    copy(from.PaperWidth, to.PaperWidth);
    copy(from.PaperHeight, to.PaperHeight);
    copy(from.PrintQuality, to.PrintQuality);
    copy(from.PrintOutPage, to.PrintOutPage);
    copy(from.PrintOutScale, to.PrintOutScale);
    copy(from.BlankTop, to.BlankTop);
    copy(from.BlankUnder, to.BlankUnder);
    copy(from.BlankLeft, to.BlankLeft);
    copy(from.BlankRight, to.BlankRight);
    copy(from.BlankHeader, to.BlankHeader);
    copy(from.BlankFooter, to.BlankFooter);
    copy(from.PrintOutHPosition, to.PrintOutHPosition);
    copy(from.PrintOutVPosition, to.PrintOutVPosition);
    copy(from.HeaderNumber, to.HeaderNumber);
    copy(from.FooterNumber, to.FooterNumber);
    copy(from.HeaderLeft, to.HeaderLeft);
    copy(from.HeaderCenter, to.HeaderCenter);
    copy(from.HeaderRight, to.HeaderRight);
    copy(from.FooterLeft, to.FooterLeft);
    copy(from.FooterCenter, to.FooterCenter);
    copy(from.FooterRight, to.FooterRight);
    return differed;
}

// ---------------------------------------------------------------------------------------------
// The history operations

bool PictureShownSaveBack() {
    const PictureHistory& history = PictureHistoryModel();
    const int shown = history.Shown();
    if (!ValidEntry(shown, history.Count())) return true;
    const std::string path = PicturePathOfLink(history.Links()[static_cast<size_t>(shown)]);
    if (path.empty()) return true;
    // Passing false keeps this a plain rewrite: true would add a history entry and choose it,
    // leading back into PictureHistorySelect.
    return PictureDataWrite(path, kPageSlot, false);
}

void PictureHistorySelect() {
    PictureHistory& history = PictureHistoryModel();
    const int current = history.Current();
    history.SetChecked(current);
    if (!ValidEntry(current, history.Count())) {
        PictureWindowChanged();
        return;
    }
    // Choosing the entry already shown skips the file, so edits held in slot 10 are not
    // overwritten by older values; the page is just laid out and drawn again.
    if (history.Shown() != current) {
        // The edits of the picture shown go back to its own file before another is read.
        PictureShownSaveBack();
        const std::string path = PicturePathOfLink(history.Links()[static_cast<size_t>(current)]);
        if (PictureDataLoad(path)) {
            history.SetShown(current);
        } else {
            // The file has gone or is damaged (the load said so): the history stays on the
            // picture still shown, which keeps its values.
            history.SetCurrent(history.Shown());
            history.SetChecked(history.Current());
        }
    }
    PaperViewSize();
    PictureWindowState& window = PictureWindow();
    if (!window.FirstLayout && window.ScrollLayoutHandler) window.ScrollLayoutHandler();
    PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
    PictureWindowChanged();
}

void PictureLinkReset() {
    PictureHistory& history = PictureHistoryModel();
    std::array<bool, kSheetSlots> seen{};
    // Entries run newest first, so the first linked one met for a sheet keeps its link. With
    // "0003:2:True" above "0002:2:True", both from the open sheet, the second becomes
    // "0002:2:False".
    for (int k = 0; k < history.Count(); ++k) {
        const std::string& link = history.Links()[static_cast<size_t>(k)];
        const int s = PictureLinkSlot(link);
        const bool ownSheet = s >= 0 && s < kMaxSheets && Sheets[static_cast<size_t>(s)].SheetUsed &&
                              Sheets[static_cast<size_t>(s)].SheetSerial == history.SheetSerialOf(k);
        if (ownSheet && !seen[static_cast<size_t>(s)]) {
            // An unlinked entry does not claim the sheet, so an older linked one below it can
            // still keep its link.
            if (PictureLinkLinked(link)) seen[static_cast<size_t>(s)] = true;
            continue;
        }
        // The first 7 characters are the number, the slot and both colons; only the flag is
        // replaced.
        history.SetLink(k, link.substr(0, 7) + "False");
    }
    PictureWindowChanged();
}

bool PictureDataSaveBack(const std::string& number, int sheet, int index) {
    if (number.empty()) return true;
    const std::string path = PictureFilePath(PictureDataFileName(number));
    // The file is written first, so a failure returns before the sheet is changed.
    if (!PictureDataWrite(path, kPageSlot, false)) return false;
    const PictureHistory& history = PictureHistoryModel();
    if (!ValidEntry(index, history.Count()) || sheet < 0 || sheet >= kMaxSheets) return true;
    Sheet& target = Sheets[static_cast<size_t>(sheet)];
    // Only to the sheet the picture was made from, while it is still open.
    if (!PictureLinkLinked(history.Links()[static_cast<size_t>(index)]) || !target.SheetUsed ||
        target.SheetSerial != history.SheetSerialOf(index))
        return true;
    // The sheet is marked changed only on a real difference; equal settings leave its flag as it
    // was.
    if (PageSettingsCopy(Sheets[kPageSlot], target)) target.SheetChanged = true;
    return true;
}

std::vector<std::string> PictureTitleListLines() { return PictureHistoryModel().Titles(); }
std::vector<std::string> PictureLinkListLines() { return PictureHistoryModel().Links(); }

void PictureHistoryClose() {
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {kPictureTitleListName, PictureTitleListLines()},
        {kPictureLinkListName, PictureLinkListLines()},
    };
    for (const auto& [name, lines] : lists) {
        const std::string path = PictureFilePath(name);
        const TextFileResult written =
            path.empty() ? TextFileResult{false, kNoTempFolderText} : WriteTextLines(path, lines, FileTarget::PrivateFile);
        // A list that fails to write is reported, but the other list and the picture are still
        // attempted.
        if (!written.ok) {
            MsgBox(std::string("画像の履歴 ﾌｧｲﾙ ") + name + " を書き込めません｡" +
                       (written.error.empty() ? "" : "\r" + written.error),
                   MsgButtons::OK, MsgIcon::Exclamation);
        }
    }
    // The picture written back is the one slot 10 holds, whatever the history box was last
    // asked for; with none shown there is nothing to write.
    const PictureHistory& history = PictureHistoryModel();
    const int k = history.Shown();
    if (!ValidEntry(k, history.Count())) return;
    const std::string& link = history.Links()[static_cast<size_t>(k)];
    // The index goes along with the slot so that the entry's link flag and sheet serial can be
    // checked before settings are copied.
    PictureDataSaveBack(PictureLinkNumber(link), PictureLinkSlot(link), k);
}
