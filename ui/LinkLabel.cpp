// Hover look and click-to-open of the link label.
#include "ui/LinkLabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>

#include "ui/QtTypes.h"

namespace zelvor {
namespace {

const QString OpenableScheme = QStringLiteral("https");

// The address comes from the build, but a label is a setter away from any text: only a
// well-formed https address to a host is handed to the desktop.
bool isOpenable(const QUrl& address) {
    return address.isValid() && address.scheme() == OpenableScheme && !address.host().isEmpty();
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    showLook(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    showLook(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Keeping the press makes the matching release come back to this label.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::showLook(bool hovered) {
    QPalette look = palette();
    look.setColor(QPalette::WindowText, hovered ? ToQColor(Palette::Blue) : restingColour());
    setPalette(look);

    QFont style = font();
    style.setBold(false);
    style.setItalic(false);
    style.setStrikeOut(false);
    style.setUnderline(hovered);
    setFont(style);
}

QColor LinkLabel::restingColour() const {
    const QPalette resting =
        parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    return resting.color(QPalette::WindowText);
}

void LinkLabel::activate() const {
    if (!gotoWebAddress_ || !isOpenable(webAddress_)) return;
    // A desktop without a handler for the address is no error worth telling the player about.
    QDesktopServices::openUrl(webAddress_);
}

}  // namespace zelvor
