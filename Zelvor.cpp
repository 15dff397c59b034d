// Zelvor 2.0: creates the main window, then the hidden help dialog, and runs the game.
#include <QApplication>

#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvor"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVOR_VERSION));

    zelvor::TMorvo1 Morvo1;
    zelvor::TMorvo2 Morvo2(&Morvo1);
    Morvo1.setHelpDialog(Morvo2);
    Morvo1.show();
    return QApplication::exec();
}
