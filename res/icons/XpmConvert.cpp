// Build-time tool: writes the hand-drawn XPM icon as a PNG, or as a Windows ICO, of the same
// pixels; the output's suffix says which.
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ExpectedArguments = 4;

int Fail(const QString& message) {
    std::fprintf(stderr, "zelvor_xpm_convert: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

}  // namespace

// The size is given so that a picture of the wrong size never lands in a theme folder that
// promises another: the bitmap is copied, never scaled.
int main(int argc, char** argv) {
    if (argc != ExpectedArguments) {
        return Fail(
            QStringLiteral("usage: zelvor_xpm_convert SOURCE.xpm SIZE OUTPUT.png|OUTPUT.ico"));
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    bool sizeIsNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeIsNumber);
    if (!sizeIsNumber || size <= 0) {
        return Fail(QStringLiteral("size must be a positive number, not '%1'").arg(argv[2]));
    }

    const QImage image(source);
    if (image.isNull()) return Fail(QStringLiteral("cannot read %1").arg(source));
    if (image.size() != QSize(size, size)) {
        return Fail(QStringLiteral("%1 is %2x%3, not %4x%4")
                        .arg(source)
                        .arg(image.width())
                        .arg(image.height())
                        .arg(size));
    }
    if (!image.save(output)) return Fail(QStringLiteral("cannot write %1").arg(output));
    return EXIT_SUCCESS;
}
