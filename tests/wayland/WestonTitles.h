// The titles of the windows weston's clients have open, read from weston's protocol log.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>

namespace zelvor::testing {

class WestonTitles {
public:
    explicit WestonTitles(const QString& logPath) : log_(logPath) {}

    // Windows opened before this are forgotten; only those opened afterwards count.
    void startHere();
    // A window open now whose title matches, as "client/object", or empty when there is none.
    QString find(const QRegularExpression& pattern);
    // True once weston has given the keyboard to the window, a "client/object" of find's: it
    // does so as the window maps, a moment after its title is set.
    bool hasKeyboard(const QString& window);

private:
    // Reads the requests the log has gained since it was last read.
    void readOn();

    QFile log_;
    qint64 readTo_ = 0;
    QByteArray unfinishedLine_;
    // Each open top-level window's title, by its client and its object.
    std::map<QString, QString> open_;
    // The surface of each xdg_surface and of each top-level window, as "client/object".
    std::map<QString, QString> surfaces_;
    QString keyboardSurface_;
};

}  // namespace zelvor::testing
