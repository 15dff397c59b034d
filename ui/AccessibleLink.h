// The help dialog's link as screen readers meet it: a link, pressed as a click would.
#pragma once

#include <QAccessibleWidget>

namespace zelvor {

class LinkLabel;

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link);

    QString text(QAccessible::Text which) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    LinkLabel* link() const;
};

}  // namespace zelvor
