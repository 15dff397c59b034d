// The message boxes, with the titles, icons and buttons players know from the original.
#include "ui/Messages.h"

#include <QMessageBox>

namespace zelvor {

void ShowGameOverMessage(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QString::fromLatin1(GameOverText), QMessageBox::Ok, parent);
    box.exec();
}

bool AskExit(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                    QString::fromLatin1(ExitQuestionText), QMessageBox::Yes | QMessageBox::No,
                    parent);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace zelvor
