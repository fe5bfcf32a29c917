/*
 * Shows the message, file, folder and colour dialogs, each through one function that first
 * consults a replaceable script. When a script is set, its answer is returned and no Qt dialog is
 * created, so callers can run unattended. Message boxes are also logged in a history, which grows
 * until it is cleared. The scripts and the history are plain globals shared by all callers, with
 * no locking.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

MsgBoxScript g_msgScript;
FileDialogScript g_fileScript;
FolderDialogScript g_folderScript;
ColorDialogScript g_colorScript;
std::vector<MsgBoxCall> g_history;

// Message texts break lines with a lone CR; Qt wants LF.
QString DialogText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF pairs must be replaced before lone CRs: "a\r\nb\rc" becomes three lines, whereas the
    // opposite order would turn the pair into two breaks and add a blank line.
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QWidget* DialogParent() { return QApplication::activeWindow(); }

}  // namespace

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    MsgBoxCall call{text, buttons, icon, title.empty() ? std::string(kAppTitle) : title};
    // Logged before the script is consulted, so scripted and real boxes both appear in the
    // history. The entry holds the title after defaulting and the text with its original line
    // breaks.
    g_history.push_back(call);
    if (g_msgScript) return g_msgScript(call);

    QMessageBox box(DialogParent());
    box.setWindowTitle(QString::fromStdString(call.title));
    box.setText(DialogText(text));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    struct Choice { const char* caption; QMessageBox::ButtonRole role; MsgAnswer answer; };
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::OK:
        choices = {{"OK", QMessageBox::AcceptRole, MsgAnswer::OK}};
        break;
    case MsgButtons::OKCancel:
        choices = {{"OK", QMessageBox::AcceptRole, MsgAnswer::OK},
                   {"キャンセル", QMessageBox::RejectRole, MsgAnswer::Cancel}};
        break;
    case MsgButtons::YesNo:
        choices = {{"はい(&Y)", QMessageBox::YesRole, MsgAnswer::Yes},
                   {"いいえ(&N)", QMessageBox::NoRole, MsgAnswer::No}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{"はい(&Y)", QMessageBox::YesRole, MsgAnswer::Yes},
                   {"いいえ(&N)", QMessageBox::NoRole, MsgAnswer::No},
                   {"キャンセル", QMessageBox::RejectRole, MsgAnswer::Cancel}};
        break;
    case MsgButtons::RetryCancel:
        choices = {{"再試行(&R)", QMessageBox::AcceptRole, MsgAnswer::Retry},
                   {"キャンセル", QMessageBox::RejectRole, MsgAnswer::Cancel}};
        break;
    }
    std::vector<QPushButton*> made;
    // Buttons are added in the order of choices, so made[i] and choices[i] belong together; the
    // lookup after exec depends on this.
    for (const Choice& c : choices) made.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
    box.setDefaultButton(made.front());
    // Closing the box by its title bar or Esc answers as the cancelling button would; a box
    // without one (OK, Yes/No) answers with its last button, as the system box did.
    box.setEscapeButton(made.back());
    box.exec();
    for (size_t i = 0; i < made.size(); ++i) {
        if (box.clickedButton() == made[i]) return choices[i].answer;
    }
    return choices.back().answer;
}

void SetMsgBoxScript(MsgBoxScript script) { g_msgScript = std::move(script); }
// Refers to the live list, not a snapshot: later message boxes appear in it, and may invalidate
// references to its elements.
const std::vector<MsgBoxCall>& MsgBoxHistory() { return g_history; }
void ClearMsgBoxHistory() { g_history.clear(); }

std::string FileDialog(const FileDialogRequest& request) {
    if (g_fileScript) return g_fileScript(request);
    QString start = QString::fromStdString(request.folder);
    // The name is joined only to a non-empty folder: "data" and "a.txt" start at "data/a.txt", but
    // an empty folder must give "a.txt", since "/a.txt" would point at the root.
    if (!request.fileName.empty()) {
        start = request.folder.empty() ? QString::fromStdString(request.fileName)
                                       : QString::fromStdString(request.folder + "/" + request.fileName);
    }
    QString title = QString::fromStdString(request.title);
    QString filter = QString::fromStdString(request.filter);
    // Saving turns off Qt's overwrite question, so the returned path may name an existing file
    // without the user having been asked about it.
    QString chosen = request.save ? QFileDialog::getSaveFileName(DialogParent(), title, start, filter, nullptr,
                                                                    QFileDialog::DontConfirmOverwrite)
                                  : QFileDialog::getOpenFileName(DialogParent(), title, start, filter);
    // Cancelling gives a null QString, which becomes an empty string here.
    return chosen.toStdString();
}

void SetFileDialogScript(FileDialogScript script) { g_fileScript = std::move(script); }

std::string FolderDialog(const std::string& title, const std::string& start) {
    // The script gets only the start folder; the title is not passed on.
    if (g_folderScript) return g_folderScript(start);
    return QFileDialog::getExistingDirectory(DialogParent(), QString::fromStdString(title),
                                             QString::fromStdString(start))
        .toStdString();
}

void SetFolderDialogScript(FolderDialogScript script) { g_folderScript = std::move(script); }

bool ColorDialog(unsigned& color) {
    if (g_colorScript) return g_colorScript(color);
    // Red is in the low byte, then green, then blue: 0x00FF8040 opens the dialog at red 64, green
    // 128, blue 255. Bits above the low 24 are ignored.
    QColor initial(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                   static_cast<int>((color >> 16) & 0xFF));
    QColor chosen = QColorDialog::getColor(initial, DialogParent());
    // An invalid colour means the user cancelled; the caller's value is then left as it was.
    if (!chosen.isValid()) return false;
    // Packs the bytes in the same order as they were unpacked, leaving the top byte zero.
    color = static_cast<unsigned>(chosen.red()) | (static_cast<unsigned>(chosen.green()) << 8) |
            (static_cast<unsigned>(chosen.blue()) << 16);
    return true;
}

void SetColorDialogScript(ColorDialogScript script) { g_colorScript = std::move(script); }
