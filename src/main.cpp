#include <QApplication>
#include <QMainWindow>

#include "platform/msgbox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(kAppTitle);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
