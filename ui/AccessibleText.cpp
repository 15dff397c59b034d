// A label's caption through the text interface, and its changes as text updates.
#include "ui/AccessibleText.h"

#include <QFontMetrics>

namespace zelvor {

AccessibleText::AccessibleText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* AccessibleText::label() const {
    return static_cast<QLabel*>(widget());
}

QString AccessibleText::text(QAccessible::Text which) const {
    if (which == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
    return QAccessibleWidget::text(which);
}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: with two base classes the text interface lies at its own address, which a
    // void pointer to this would lose.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleText::text(int startOffset, int endOffset) const {
    // The end is exclusive, and mid() takes a length: offsets 2 and 5 give the three characters 2,
    // 3 and 4.
    return label()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleText::characterCount() const {
    return static_cast<int>(label()->text().size());
}

// The captions are one line, from the left of the label.
QRect AccessibleText::characterRect(int offset) const {
    const QString caption = label()->text();
    // The offset just past the last character has no rectangle either.
    if (offset < 0 || offset >= caption.size()) return {};
    const QFontMetrics metrics(label()->font());
    const QRect line = label()->contentsRect();
    // The left edge is the width of all the text before the character; the height is the whole
    // line's.
    const QRect character(line.left() + metrics.horizontalAdvance(caption.left(offset)), line.top(),
                          metrics.horizontalAdvance(caption.at(offset)), line.height());
    // Screen coordinates, which offsetAtPoint() relies on when it compares its point.
    return {label()->mapToGlobal(character.topLeft()), character.size()};
}

int AccessibleText::offsetAtPoint(const QPoint& point) const {
    // The first character whose rectangle holds the point wins; an empty caption goes straight to
    // -1.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point)) return offset;
    return -1;
}

QString AccessibleText::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

void SetCaptionAloud(QLabel& label, const QString& caption) {
    // Read before setText() replaces it, since the event carries both the old and the new caption
    // from offset 0.
    const QString before = label.text();
    label.setText(caption);
    QAccessibleTextUpdateEvent change(&label, 0, before, caption);
    QAccessible::updateAccessibility(&change);
}

}  // namespace zelvor
