// Drawing of the box frame.
#include "ui/Bevel.h"

#include <QPainter>

#include "ui/Palette.h"

namespace zelvor {

Bevel::Bevel(QWidget* parent, const QRect& geometry, Style style) : QWidget(parent), style_(style) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor topLeft = style_ == Style::Lowered ? Palette::Gray : Palette::White;
    const QColor bottomRight = style_ == Style::Lowered ? Palette::White : Palette::Gray;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(topLeft);
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(bottomRight);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

}  // namespace zelvor
