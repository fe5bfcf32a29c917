#include <QApplication>

#include "app/startup.h"
#include "platform/process_signals.h"
#include "platform/translations.h"
#include "ui/program_start.h"

int main(int argc, char** argv) {
    ProgramSignalsSet();   // before anything, the toolkit included, writes a file
    QApplication app(argc, argv);
    app.setApplicationName("korvantd");
    // The program ends through its own exit procedure, never because a window closed.
    app.setQuitOnLastWindowClosed(false);
    ToolkitJapaneseInstall();   // the file, colour and font dialogs in Japanese
    Main();
    return app.exec();
}
