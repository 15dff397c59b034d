// The icon lives in a static library, so its bundle is registered before first use.
#include "ui/Resources.h"

static void RegisterBundle() {
    Q_INIT_RESOURCE(zelvor);
}

namespace zelvor {

QIcon ProgramIcon() {
    static const bool registered = (RegisterBundle(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/zelvor-32.xpm"));
}

}  // namespace zelvor
