/*
 * Each dialog function asks its installed script first and opens the Qt dialog, over the active
 * window, only when there is none. Scripts stay installed until replaced.
 */
#include "platform/common_dialogs.h"

#include <QApplication>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/fonts.h"

namespace {
FontDialogScript g_fontScript;
PrintSetupDialogScript g_printSetupScript;
}

bool FontDialog(FontChoice& font) {
    if (g_fontScript) {
        // The script edits a copy, so a refusal leaves the caller's font untouched even if the
        // script had already changed something.
        FontChoice answer = font;
        if (!g_fontScript(answer)) return false;
        font = answer;
        return true;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, MakeFont(font.name, font.size, font.bold, font.italic),
                                              QApplication::activeWindow(), QString(),
                                              QFontDialog::ScalableFonts | QFontDialog::ProportionalFonts |
                                                  QFontDialog::MonospacedFonts);
    if (!ok) return false;
    font.name = chosen.family().toStdString();
    // The floating-point size keeps fractions such as 10.5 points.
    font.size = static_cast<float>(chosen.pointSizeF());
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    return true;
}

void SetFontDialogScript(FontDialogScript script) { g_fontScript = std::move(script); }

bool PrintSetupDialog() {
    if (g_printSetupScript) return g_printSetupScript();
    // This printer lives only for the call, so settings made in the dialog end with it.
    QPrinter printer;
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void SetPrintSetupDialogScript(PrintSetupDialogScript script) { g_printSetupScript = std::move(script); }
