// Qt's start-up messages held back, and its fatal one turned into a line and an exit status.
#include "ui/StartUpMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zelvor {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler formerHandler = nullptr;
std::vector<HeldMessage> held;

// Qt's own fatal text blames the installation; the warning before it names the real cause,
// such as the display that could not be reached or the platform that does not exist.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    QString cause = text.section(u'\n', 0, 0);
    for (const HeldMessage& message : held)
        if (message.type == QtWarningMsg && message.category.startsWith("qt.qpa")) {
            cause = message.text;
            break;
        }
    std::fprintf(stderr, "zelvor: cannot open the game's window: %s\n",
                 qPrintable(cause.trimmed()));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void HoldStartUpMessages() {
    formerHandler = qInstallMessageHandler(Hold);
}

void ReleaseStartUpMessages() {
    qInstallMessageHandler(formerHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
    held.shrink_to_fit();
}

}  // namespace zelvor
