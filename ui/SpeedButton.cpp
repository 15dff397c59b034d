// Drawing of the raised button, its picture and its caption.
#include "ui/SpeedButton.h"

#include <QBitmap>
#include <QPainter>

#include "ui/Palette.h"
#include "ui/Resources.h"

namespace zelvor {

namespace {

constexpr int PictureCaptionSpacing = 4;

}  // namespace

SpeedButton::SpeedButton(QWidget* parent, const QString& caption, const QString& hint)
    : QAbstractButton(parent), caption_(caption) {
    setFocusPolicy(Qt::NoFocus);
    setToolTip(hint);
    // Screen readers get the caption as the name; a picture-only button is named by its hint.
    setAccessibleName(caption.isEmpty() ? hint : QString(caption).remove(u'&'));
    setAccessibleDescription(hint);
}

void SpeedButton::setPicture(const QString& resource) {
    RegisterPictures();
    QPixmap picture(resource);
    picture.setMask(picture.createMaskFromColor(Palette::Olive));
    const int imageWidth = picture.width() / 2;
    normalImage_ = picture.copy(0, 0, imageWidth, picture.height());
    disabledImage_ = picture.copy(imageWidth, 0, imageWidth, picture.height());
}

QChar SpeedButton::accelerator() const {
    const qsizetype marker = caption_.indexOf(u'&');
    if (marker < 0 || marker + 1 >= caption_.size()) return {};
    return caption_.at(marker + 1).toUpper();
}

void SpeedButton::paintFrame(QPainter& painter) const {
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.fillRect(rect(), Palette::Silver);
    const bool down = isDown();
    // Raised: light above and left, dark below and right; pressed, the other way round.
    painter.setPen(down ? Palette::Black : Palette::White);
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(down ? Palette::White : Palette::Black);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
    painter.setPen(Palette::Gray);
    if (down) {
        painter.drawLine(1, 1, right - 2, 1);
        painter.drawLine(1, 1, 1, bottom - 2);
    } else {
        painter.drawLine(right - 1, 1, right - 1, bottom - 1);
        painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
    }
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFrame(painter);

    const QPixmap& image = isEnabled() ? normalImage_ : disabledImage_;
    const QString text = caption_;
    const int textFlags = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
    const int textWidth =
        text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(QString(caption_).remove(u'&'));
    const int imageWidth = image.isNull() ? 0 : image.width();
    const int spacing = imageWidth > 0 && textWidth > 0 ? PictureCaptionSpacing : 0;
    const int shift = isDown() ? 1 : 0;
    int x = (width() - imageWidth - spacing - textWidth) / 2 + shift;

    if (imageWidth > 0) {
        painter.drawPixmap(x, (height() - image.height()) / 2 + shift, image);
        x += imageWidth + spacing;
    }
    if (textWidth > 0) {
        const QRect textRect(x, shift, textWidth + 1, height());
        if (isEnabled()) {
            painter.setPen(Palette::Black);
            painter.drawText(textRect, textFlags, text);
        } else {
            // The embossed look of a disabled caption.
            painter.setPen(Palette::White);
            painter.drawText(textRect.translated(1, 1), textFlags, text);
            painter.setPen(Palette::Gray);
            painter.drawText(textRect, textFlags, text);
        }
    }
}

}  // namespace zelvor
