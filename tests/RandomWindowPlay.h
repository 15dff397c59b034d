// Random play on the Qt window as a player gives it, and the difference of two pictures of it,
// for the tests that hold a partial repaint against a full one.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <random>

#include "ui/SpeedButton.h"
#include "ui/Zelvor1.h"

namespace zelvor::testing {

// Each step starts the game if it is not running, then ticks, types a key, runs the figure to a
// wall or clicks a figure button. The game may end on the way: its message is answered at once.
class RandomWindowPlay {
public:
    RandomWindowPlay(TMorvo1& window, unsigned seed) : window_(window), random_(seed) {
        QObject::connect(&answerer_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        answerer_.start(5);
    }

    void step() {
        if (window_.SpeedButton5->isEnabled()) window_.SpeedButton5->click();
        const std::array<Qt::Key, 5> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Space,
                                          Qt::Key_Down};
        const std::array<SpeedButton*, 4> figureButtons{window_.SpeedButton1, window_.SpeedButton2,
                                                        window_.SpeedButton3, window_.SpeedButton4};
        const unsigned pick = random_() % 10;
        if (pick < 4) {
            window_.behaviour().tick();
        } else if (pick < 6) {
            QTest::keyClick(&window_, keys[random_() % keys.size()]);
        } else if (pick < 8) {
            // A run to a wall, so the edge columns change too.
            const Qt::Key way = random_() % 2 ? Qt::Key_Left : Qt::Key_Right;
            for (int n = 0; n < GlassCols; ++n)
                QTest::keyClick(&window_, way);
        } else {
            figureButtons[random_() % figureButtons.size()]->click();
        }
    }

private:
    TMorvo1& window_;
    std::mt19937 random_;
    QTimer answerer_;
};

// The smallest rectangle holding every pixel in which the two pictures differ.
inline QRect Difference(const QImage& a, const QImage& b) {
    QRect differing;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) differing |= QRect(x, y, 1, 1);
    return differing;
}

}  // namespace zelvor::testing
