// The link's name and press action.
#include "ui/AccessibleLink.h"

#include "ui/LinkLabel.h"

namespace zelvor {

AccessibleLink::AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

LinkLabel* AccessibleLink::link() const {
    // The constructor takes only a LinkLabel, so the downcast holds.
    return static_cast<LinkLabel*>(widget());
}

QString AccessibleLink::text(QAccessible::Text which) const {
    // An accessible name set on the widget wins; the visible text stands in only when there is
    // none.
    if (which == QAccessible::Name && link()->accessibleName().isEmpty()) return link()->text();
    return QAccessibleWidget::text(which);
}

QStringList AccessibleLink::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString& actionName) {
    // Must match the name actionNames() puts first; other actions, such as focus, go to the base
    // class.
    if (actionName == pressAction())
        link()->activate();
    else
        QAccessibleWidget::doAction(actionName);
}

}  // namespace zelvor
