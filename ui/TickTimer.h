// The game's tick timer: a precise QTimer whose enable and period changes restart it only
// when they change something.
#pragma once

#include <QObject>
#include <QTimer>

namespace zelvor {

class TickTimer : public QObject {
    Q_OBJECT

public:
    explicit TickTimer(QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    // Enabling starts a new full period; enabling an enabled timer changes nothing.
    void setEnabled(bool enabled);
    // A new length starts a new period at once while enabled; the same length changes nothing.
    void setInterval(int milliseconds);

signals:
    void tick();

private:
    QTimer timer_;
    bool enabled_ = false;
    int interval_;
};

}  // namespace zelvor
