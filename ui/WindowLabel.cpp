// The score's frame runs along the bottom of its number's line box, and is drawn over it.
#include "ui/WindowLabel.h"

#include <QPainter>

#include "frontend/MainBevels.h"
#include "ui/PainterCanvas.h"
#include "ui/QtTypes.h"

namespace zelvor {

WindowLabel::WindowLabel(QWidget* parent, Control which, const QString& text)
    : QLabel(text, parent), which_(which) {}

void WindowLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.translate(-pos());
    PainterCanvas canvas(painter);
    PaintBevelsOver(canvas, which_, FromQSize(size()));
}

}  // namespace zelvor
