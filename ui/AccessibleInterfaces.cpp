// The main window as a window, its labels as text, the help dialog's link as a link.
#include "ui/AccessibleInterfaces.h"

#include <QAccessible>

#include "ui/AccessibleLink.h"
#include "ui/AccessibleText.h"
#include "ui/LinkLabel.h"
#include "ui/WindowLabel.h"
#include "ui/Zelvor1.h"

namespace zelvor {
namespace {

template <typename Widget>
bool Is(const QString& className) {
    return className == QLatin1String(Widget::staticMetaObject.className());
}

// Qt asks for each class up an object's line of descent, its own first, so each is answered
// at its own class, before Qt's answer for a QWidget or a QLabel.
QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
    if (Is<TMorvo1>(className))
        return new QAccessibleWidget(static_cast<TMorvo1*>(object), QAccessible::Window);
    if (Is<WindowLabel>(className)) return new AccessibleText(static_cast<WindowLabel*>(object));
    if (Is<LinkLabel>(className)) return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceFor);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace zelvor
