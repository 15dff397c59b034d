// The floor that key to screen and processor time in play at level 7 are held against: a window
// of the game's size that repaints, run as "zelvor_play_floor ticking" every 10 ms, the areas a
// tick at level 7 repaints in the game. A figure's fall
// by one row changes the cells of its rows before and after, three rows by three columns; when it
// lands, the next one starts at the top, and the preview and the score change with it. A move
// repaints the figure's area too; a drop repaints it where it was and at the bottom, and the
// score, which a drop raises.
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "bench/FloorMain.h"
#include "frontend/GlassPainter.h"
#include "frontend/MainWindowLayout.h"
#include "glass/GlassGrid.h"

namespace zelvor {

namespace {

constexpr int TickMs = 10;
// The rows and columns of glass cells one fall of a figure changes.
constexpr int FallRows = 3;
constexpr int FallCols = 3;
constexpr int EntryCol = (GlassCols - FallCols) / 2;
constexpr int PreviewSide = 4 * PreviewCellSize;
// The score's label, as wide as its five digits.
constexpr Size ScoreText{40, 14};

QRect ToQRect(Rect area) {
    return {area.x, area.y, area.width, area.height};
}

class PlayFloor : public QWidget {
public:
    explicit PlayFloor(bool ticking) {
        setWindowTitle(QStringLiteral("Floor"));
        const Size client = MainWindowLayout::ClientSize();
        setFixedSize(client.width, client.height);
        setFocusPolicy(Qt::StrongFocus);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &PlayFloor::tick);
        if (ticking) timer_.start(TickMs);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Down) {
            repaint(fallArea());
            return;
        }
        QRegion drop(fallArea());
        drop += FallArea(GlassRows - FallRows);
        drop += ScoreArea();
        repaint(drop);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::lightGray);
        painter.fillRect(fallArea().adjusted(0, fallArea().height() / FallRows, 0, 0),
                         Qt::darkBlue);
    }

private:
    QRect fallArea() const { return FallArea(row_); }
    static QRect FallArea(int row) {
        return ToQRect(
            GlassPainter::GlassCellRect(row, EntryCol)
                .united(GlassPainter::GlassCellRect(row + FallRows - 1, EntryCol + FallCols - 1)));
    }
    static QRect ScoreArea() {
        return ToQRect(MainWindowLayout::geometry(Control::Label4, ScoreText));
    }

    void tick() {
        if (++row_ + FallRows <= GlassRows) {
            repaint(fallArea());
            return;
        }
        row_ = 0;
        const Point preview = MainWindowLayout::PreviewOrigin();
        QRegion landing(fallArea());
        landing += QRect(preview.x, preview.y, PreviewSide, PreviewSide);
        landing += ScoreArea();
        repaint(landing);
    }

    QTimer timer_;
    int row_ = 0;
};

}  // namespace
}  // namespace zelvor

int main(int argc, char** argv) {
    return zelvor::bench::RunFloor<zelvor::PlayFloor>(argc, argv,
                                                      zelvor::bench::TickingAsked(argc, argv));
}
