// The floor that key-to-screen, processor time and allocations are held against: the smallest
// Qt Widgets window that repaints one square of a glass cell's size on each key press and, run
// as "zelvor_square_floor ticking", every 10 ms besides.
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "bench/FloorMain.h"

namespace {

constexpr int WindowSide = 64;
constexpr QRect Square{25, 25, 14, 14};
constexpr int TickMs = 10;

class SquareWindow : public QWidget {
public:
    explicit SquareWindow(bool ticking) {
        setWindowTitle(QStringLiteral("Floor"));
        setFixedSize(WindowSide, WindowSide);
        setFocusPolicy(Qt::StrongFocus);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &SquareWindow::flip);
        if (ticking) timer_.start(TickMs);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { flip(); }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::lightGray);
        painter.fillRect(Square, lit_ ? Qt::red : Qt::darkBlue);
    }

private:
    void flip() {
        lit_ = !lit_;
        repaint(Square);
    }

    QTimer timer_;
    bool lit_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    return zelvor::bench::RunFloor<SquareWindow>(argc, argv,
                                                 zelvor::bench::TickingAsked(argc, argv));
}
