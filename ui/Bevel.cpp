// The shared frame, painted over whatever lies behind the bevel.
#include "ui/Bevel.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/PainterCanvas.h"

namespace zelvor {

Bevel::Bevel(QWidget* parent, const QRect& geometry, BevelStyle style)
    : QWidget(parent), style_(style) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Bevel::paintEvent(QPaintEvent* event) {
    // A game repaint of the cells inside the frame reaches the frame too; its edges are not in
    // it then, and nothing needs a painter.
    if (rect().adjusted(1, 1, -1, -1).contains(event->rect())) return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintBevel(canvas, {0, 0, width(), height()}, style_);
}

}  // namespace zelvor
