// The shared frame, painted over whatever lies behind the bevel.
#include "ui/Bevel.h"

#include <QPainter>

#include "ui/PainterCanvas.h"

namespace zelvor {

Bevel::Bevel(QWidget* parent, const QRect& geometry, BevelStyle style)
    : QWidget(parent), style_(style) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintBevel(canvas, {0, 0, width(), height()}, style_);
}

}  // namespace zelvor
