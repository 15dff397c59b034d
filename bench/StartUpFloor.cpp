// The floor that start-up and memory are held against: the game's first frame with the least Qt
// code, one widget of the main window's size whose one paint draws the window's texts in the
// game's four faces and its buttons' pictures, and nothing else.
#include <QPainter>
#include <QWidget>

#include "bench/FloorMain.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/SpeedButtons.h"
#include "frontend/Texts.h"
#include "ui/Fonts.h"
#include "ui/PictureImages.h"
#include "ui/QtTypes.h"

namespace zelvor {

namespace {

// The captions stand right of a button's picture, as the buttons lay them out.
constexpr int CaptionIndent = 24;

QRect Place(Control control) {
    const Rect area = MainWindowLayout::geometry(control, {60, 20});
    return {area.x, area.y, area.width, area.height};
}

class FirstFrame : public QWidget {
public:
    FirstFrame() {
        setWindowTitle(ToQString(Texts::WindowTitle));
        const Size client = MainWindowLayout::ClientSize();
        setFixedSize(client.width, client.height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::lightGray);
        painter.setFont(CounterFont());
        painter.drawText(Place(Control::Label1), 0, ToQString(Texts::LevelLabel));
        painter.drawText(Place(Control::Label2), 0, ToQString(Texts::ScoreLabel));
        painter.setFont(WindowFont());
        painter.drawText(Place(Control::Label3), 0, QStringLiteral("1"));
        painter.drawText(Place(Control::Label4), 0, QStringLiteral("0"));
        for (int button = 0; button < ButtonCount; ++button) {
            const auto which = static_cast<Button>(button);
            const QRect place = Place(ControlOf(which));
            if (const auto picture = PictureOfButton(which))
                painter.drawImage(place.topLeft(), PictureImage(PictureOf(*picture), true));
            painter.drawText(place.adjusted(CaptionIndent, 0, 0, 0),
                             Qt::AlignVCenter | Qt::TextShowMnemonic,
                             ToQString(Texts::Buttons[button].caption));
        }
        painter.setFont(TitleFont());
        painter.drawText(Place(Control::Label5), 0, ToQString(Texts::Title));
        painter.setFont(VersionFont());
        painter.drawText(Place(Control::Label6), 0, ToQString(Texts::VersionLabel));
    }
};

}  // namespace
}  // namespace zelvor

int main(int argc, char** argv) {
    return zelvor::bench::RunFloor<zelvor::FirstFrame>(argc, argv);
}
