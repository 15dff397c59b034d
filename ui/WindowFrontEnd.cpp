// Each primitive, answered by a control of the main window or a Qt dialog.
#include "ui/WindowFrontEnd.h"

#include <QApplication>

#include "frontend/GlassPainter.h"
#include "ui/AccessibleText.h"
#include "ui/DialogKeyFilter.h"
#include "ui/Messages.h"
#include "ui/QtTypes.h"
#include "ui/SpeedButton.h"

namespace zelvor {

namespace {

// The two bands of a fall, or of a move, lie within a figure's height of each other.
bool OneFigureApart(const RepaintAreas& areas) {
    const Rect cell = GlassPainter::GlassCellRect(0, 0);
    const Rect glass = cell.united(GlassPainter::GlassCellRect(GlassRows - 1, GlassCols - 1));
    const Rect bounds = areas.bounds();
    return bounds.united(glass) == glass && bounds.height <= (BoxSide + 1) * cell.height;
}

}  // namespace

void WindowFrontEnd::repaint(const RepaintAreas& areas) {
    // A rectangle where it can be, since a region is built on the heap, at every tick. Bands
    // close together in the glass go as the one rectangle that holds them, and the cells between
    // them are painted again. A drop's bands far apart, or a figure coming in, which changes the
    // glass and the preview, go as a region that leaves out what lies between.
    RepaintAreas asked;
    if (areas.rects().size() == 1 || OneFigureApart(areas))
        asked.add(areas.bounds());
    else
        asked = areas;
    repainting_ = &asked;
    if (asked.rects().size() == 1) {
        controls_.window.repaint(ToQRect(asked.rects()[0]));
    } else {
        QRegion region;
        for (const Rect& area : asked.rects())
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
    SetCaptionAloud(label, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    if (widthChanges) label.adjustSize();
}

void WindowFrontEnd::setButtonEnabled(Button which, bool enabled) {
    controls_.buttons[static_cast<std::size_t>(which)]->setEnabled(enabled);
}

void WindowFrontEnd::describeNextFigure(std::string_view text) {
    controls_.preview.setAccessibleDescription(ToQString(text));
}

// Qt tells screen readers of the new description; one reads it out for the focused window.
void WindowFrontEnd::describeGameState(std::string_view text) {
    controls_.window.setAccessibleDescription(ToQString(text));
}

void WindowFrontEnd::showGameOver() {
    ShowGameOverMessage(&controls_.window, *behaviour_);
}

void WindowFrontEnd::open(Dialog which) {
    if (which == Dialog::ExitQuestion) {
        const bool yes = AskExit(&controls_.window, *behaviour_);
        return behaviour_->closed(which, yes ? Answer::Yes : Answer::No);
    }
    if (!help_ && makeHelp_) help_ = &makeHelp_();
    if (help_) {
        // Help's one answer is Cancel.
        const DialogKeyFilter keys(*behaviour_, *help_, [this](Answer) { help_->reject(); });
        help_->exec();
    }
    behaviour_->closed(which, Answer::Cancel);
}

void WindowFrontEnd::close() {
    QApplication::quit();
}

}  // namespace zelvor
