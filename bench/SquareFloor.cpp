// The floor that key-to-screen, processor time and allocations are held against: the smallest
// Qt Widgets window that repaints one square of a glass cell's size on each key press and, run
// as "zelvor_square_floor ticking", every 10 ms besides.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "ui/StartUpEnvironment.h"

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
    // Set up for Qt as the game is, so that only the work differs.
    zelvor::StartUpEnvironment environment;
    QApplication application(argc, argv);
    SquareWindow window(argc > 1 && std::strcmp(argv[1], "ticking") == 0);
    window.show();
    return QApplication::exec();
}
