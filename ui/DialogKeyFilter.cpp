// The box sees the keys its focused button leaves, so Enter and Space stay the button's own.
#include "ui/DialogKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

#include "ui/KeyPressOf.h"

namespace zelvor {

DialogKeyFilter::DialogKeyFilter(Behaviour& behaviour, QWidget& box,
                                 std::function<void(Answer)> answer)
    : behaviour_(behaviour), answer_(std::move(answer)) {
    box.installEventFilter(this);
}

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const KeyResult result = behaviour_.key(KeyPressOf(static_cast<const QKeyEvent&>(*event)));
    if (result.answer) answer_(*result.answer);
    return result.taken;
}

}  // namespace zelvor
