// Zelvor 2.0: creates the main window and runs the game; the help dialog waits for Help.
#include <QApplication>

#include "frontend/Texts.h"
#include "ui/Fonts.h"
#include "ui/QtTypes.h"
#include "ui/Scaling.h"
#include "ui/StartUpEnvironment.h"
#include "ui/StartUpMessages.h"
#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

int main(int argc, char** argv) {
    zelvor::UseWholeScaleFactors();
    zelvor::StartUpEnvironment environment;
    zelvor::HoldStartUpMessages();
    QApplication application(argc, argv);
    zelvor::ReleaseStartUpMessages();
    environment.restore();
    // The message boxes speak in the window's face too.
    QApplication::setFont(zelvor::WindowFont());
    QApplication::setApplicationName(QStringLiteral("Zelvor"));
    QApplication::setApplicationVersion(zelvor::ToQString(zelvor::Texts::Version));

    zelvor::TMorvo1 Morvo1;
    // Owned by the window, as its child.
    Morvo1.makeHelpDialogWith([&Morvo1]() -> QDialog& { return *new zelvor::TMorvo2(&Morvo1); });
    Morvo1.show();
    return QApplication::exec();
}
