// The windows weston's clients have open, read from weston's protocol log: their titles, and
// which of them holds the keyboard.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>

namespace zelvor::testing {

class WestonWindows {
public:
    explicit WestonWindows(const QString& logPath) : log_(logPath) {}

    // Windows opened before this are forgotten; only those opened afterwards count.
    void startHere();
    // A window open now whose title matches, as "client/object", or empty when there is none.
    QString find(const QRegularExpression& pattern);
    // Whether the window, as find() names it, holds the keyboard now.
    bool hasKeyboard(const QString& window);

private:
    // Reads the requests and events the log has gained since it was last read.
    void readOn();
    void read(const QString& line);

    QFile log_;
    qint64 readTo_ = 0;
    QByteArray unfinishedLine_;
    // Each open top-level window's title, by its client and its object.
    std::map<QString, QString> open_;
    // The top-level window each of the clients' surfaces shows, by client and surface.
    std::map<QString, QString> windowOfSurface_;
    std::map<QString, QString> surfaceOfXdgSurface_;
    // The window the keyboard entered last and has not left.
    QString keyboard_;
};

}  // namespace zelvor::testing
