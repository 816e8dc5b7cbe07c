#include "panel/tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    panel::TForm1 window;
    window.showMaximized();
    return app.exec();
}
