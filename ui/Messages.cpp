// The message boxes, with the titles, icons and buttons players know from the original.
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "frontend/Texts.h"
#include "ui/DialogKeyFilter.h"
#include "ui/QtTypes.h"

namespace zelvor {
namespace {

QMessageBox::StandardButton ButtonOf(Answer answer) {
    switch (answer) {
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// The behaviour answers the box's letters and Esc, so Qt's own mnemonics are taken away.
int Answered(QMessageBox& box, Behaviour& behaviour) {
    for (QAbstractButton* button : box.buttons())
        button->setShortcut({});
    const DialogKeyFilter keys(behaviour, box,
                               [&box](Answer answer) { box.button(ButtonOf(answer))->click(); });
    return box.exec();
}

}  // namespace

void ShowGameOverMessage(QWidget* parent, Behaviour& behaviour) {
    QMessageBox box(QMessageBox::Information, ToQString(Texts::GameOverTitle),
                    ToQString(Texts::GameOverText), QMessageBox::Ok, parent);
    Answered(box, behaviour);
}

bool AskExit(QWidget* parent, Behaviour& behaviour) {
    QMessageBox box(QMessageBox::Question, ToQString(Texts::ExitQuestionTitle),
                    ToQString(Texts::ExitQuestionText), QMessageBox::Yes | QMessageBox::No, parent);
    return Answered(box, behaviour) == QMessageBox::Yes;
}

}  // namespace zelvor
