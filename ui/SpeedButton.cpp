// The shared face of the button, and its caption in Qt's text.
#include "ui/SpeedButton.h"

#include <QEvent>
#include <QPainter>
#include <cstddef>

#include "frontend/CaptionLayers.h"
#include "frontend/MainBevels.h"
#include "frontend/Pictures.h"
#include "frontend/SpeedButtonFace.h"
#include "frontend/SpeedButtons.h"
#include "frontend/Texts.h"
#include "ui/PainterCanvas.h"
#include "ui/QtTypes.h"

namespace zelvor {

SpeedButton::SpeedButton(QWidget* parent, Button which)
    : QAbstractButton(parent),
      which_(which),
      caption_(ToQString(Texts::Buttons[static_cast<std::size_t>(which)].caption)),
      plainCaption_(QString(caption_).remove(u'&')),
      picture_(PictureOfButton(which) ? &PictureOf(*PictureOfButton(which)) : nullptr) {
    const QString hint = ToQString(Texts::Buttons[static_cast<std::size_t>(which)].hint);
    setFocusPolicy(Qt::NoFocus);
    showHint();
    // Screen readers get the caption as the name; a picture-only button is named by its hint.
    setAccessibleName(caption_.isEmpty() ? hint : plainCaption_);
    setAccessibleDescription(hint);
}

void SpeedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) showHint();
    QAbstractButton::changeEvent(event);
}

void SpeedButton::showHint() {
    setToolTip(ToQString(ShownHint(which_, isEnabled())));
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    // Measured here, not at creation: the font is the window's, set after the button is made.
    const int captionWidth =
        caption_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(plainCaption_);
    const Rect captionRect = PaintSpeedButton(canvas, {0, 0, width(), height()},
                                              {.picture = picture_,
                                               .captionWidth = captionWidth,
                                               .enabled = isEnabled(),
                                               .down = isDown()});
    // The window's bevels created after the button stand over it.
    painter.translate(-pos());
    PaintBevelsOver(canvas, ControlOf(which_));
    painter.translate(pos());
    if (captionWidth == 0) return;

    const int textFlags = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
    for (const CaptionLayer& layer : CaptionLayers(isEnabled())) {
        painter.setPen(ToQColor(layer.colour));
        painter.drawText(ToQRect(captionRect).translated(ToQPoint(layer.offset)), textFlags,
                         caption_);
    }
}

}  // namespace zelvor
