// Answers a modal box from inside its own event loop, once it has opened.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace zelvor::testing {

// Polls until a modal window is active, then hands it to answer, once.
inline void WhenModalOpens(std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        poll->stop();
        poll->deleteLater();
        answer(*modal);
    });
    poll->start();
}

}  // namespace zelvor::testing
