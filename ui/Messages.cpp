// The message boxes, with the titles, icons and buttons players know from the original.
#include "ui/Messages.h"

#include <QMessageBox>

#include "frontend/Texts.h"
#include "ui/QtTypes.h"

namespace zelvor {

void ShowGameOverMessage(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, ToQString(Texts::GameOverTitle),
                    ToQString(Texts::GameOverText), QMessageBox::Ok, parent);
    box.exec();
}

bool AskExit(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, ToQString(Texts::ExitQuestionTitle),
                    ToQString(Texts::ExitQuestionText), QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace zelvor
