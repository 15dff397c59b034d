// Soaks the built game in the X server of DISPLAY: zelvor_soak PROGRAM [SECONDS] [SEED].
#include <QGuiApplication>
#include <chrono>
#include <cstdio>

#include "tests/soak/Soak.h"

namespace {

constexpr int DefaultSeconds = 300;

}  // namespace

int main(int argc, char** argv) {
    // Grabbing another program's window takes the X11 platform.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: zelvor_soak PROGRAM [SECONDS] [SEED]\n");
        return 2;
    }
    const int seconds = arguments.size() > 2 ? arguments[2].toInt() : DefaultSeconds;
    const auto seed = arguments.size() > 3
                          ? arguments[3].toUInt()
                          : static_cast<std::uint32_t>(
                                std::chrono::system_clock::now().time_since_epoch().count());
    zelvor::soak::Soak soak(arguments[1], seconds, seed);
    return soak.Run();
}
