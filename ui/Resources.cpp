// The pictures live in a static library, so their bundle is registered before first use.
#include "ui/Resources.h"

static void RegisterBundle() {
    Q_INIT_RESOURCE(zelvor);
}

namespace zelvor {

void RegisterPictures() {
    static const bool registered = (RegisterBundle(), true);
    (void)registered;
}

QIcon ProgramIcon() {
    RegisterPictures();
    return QIcon(QStringLiteral(":/zelvor-32.xpm"));
}

}  // namespace zelvor
