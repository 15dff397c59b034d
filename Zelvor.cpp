// Zelvor 2.0: creates the main window, then the hidden help dialog, and runs the game.
#include <QApplication>

#include "frontend/Texts.h"
#include "ui/Fonts.h"
#include "ui/PaintTransport.h"
#include "ui/QtTypes.h"
#include "ui/Scaling.h"
#include "ui/StartUpMessages.h"
#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

int main(int argc, char** argv) {
    zelvor::UseWholeScaleFactors();
    zelvor::PaintsDownTheConnection paintTransport;
    zelvor::HoldStartUpMessages();
    QApplication application(argc, argv);
    zelvor::ReleaseStartUpMessages();
    paintTransport.restoreEnvironment();
    // The message boxes speak in the window's face too.
    QApplication::setFont(zelvor::WindowFont());
    QApplication::setApplicationName(QStringLiteral("Zelvor"));
    QApplication::setApplicationVersion(zelvor::ToQString(zelvor::Texts::Version));

    zelvor::TMorvo1 Morvo1;
    zelvor::TMorvo2 Morvo2(&Morvo1);
    Morvo1.setHelpDialog(Morvo2);
    Morvo1.show();
    return QApplication::exec();
}
