// Each primitive, answered by a control of the main window or a Qt dialog.
#include "ui/WindowFrontEnd.h"

#include <QApplication>

#include "ui/Messages.h"
#include "ui/QtTypes.h"
#include "ui/SpeedButton.h"

namespace zelvor {

void WindowFrontEnd::repaint(const RepaintAreas& areas) {
    repainting_ = &areas;
    // A rectangle at every tick, since a region is built on the heap. Only a figure coming in
    // changes the glass and the preview at once; a region then keeps the controls between them
    // out of the paint.
    if (areas.rects().size() == 1) {
        controls_.window.repaint(ToQRect(areas.rects()[0]));
    } else {
        QRegion region;
        for (const Rect& area : areas.rects())
            region += ToQRect(area);
        controls_.window.repaint(region);
    }
    repainting_ = nullptr;
}

void WindowFrontEnd::setCaption(Counter which, std::string_view text) {
    QLabel& label = which == Counter::Level ? controls_.levelLabel : controls_.scoreLabel;
    // The captions are numbers, and the window's face draws every digit equally wide: only a
    // caption of another length changes the label's width.
    const bool widthChanges = label.text().size() != static_cast<qsizetype>(text.size());
    label.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    if (widthChanges) label.adjustSize();
}

void WindowFrontEnd::setButtonEnabled(Button which, bool enabled) {
    controls_.buttons[static_cast<std::size_t>(which)]->setEnabled(enabled);
}

void WindowFrontEnd::describeNextFigure(std::string_view text) {
    controls_.preview.setAccessibleDescription(ToQString(text));
}

void WindowFrontEnd::showGameOver() {
    ShowGameOverMessage(&controls_.window);
}

void WindowFrontEnd::open(Dialog which) {
    if (which == Dialog::ExitQuestion) {
        const bool yes = AskExit(&controls_.window);
        return behaviour_->closed(which, yes ? Answer::Yes : Answer::No);
    }
    if (!help_ && makeHelp_) help_ = &makeHelp_();
    if (help_) help_->exec();
    behaviour_->closed(which, Answer::Cancel);
}

void WindowFrontEnd::close() {
    QApplication::quit();
}

}  // namespace zelvor
