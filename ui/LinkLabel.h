// A label that looks like a link under the pointer and opens its web address when clicked.
#pragma once

#include <QLabel>
#include <QUrl>

namespace zelvor {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, QWidget* parent);

    void setGotoWebAddress(bool enabled) { gotoWebAddress_ = enabled; }
    void setWebAddress(const QUrl& address) { webAddress_ = address; }
    QUrl webAddress() const { return webAddress_; }
    // What a click does: opens the address.
    void activate() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showLook(bool hovered);
    QColor restingColour() const;

    bool gotoWebAddress_ = true;
    QUrl webAddress_;
};

}  // namespace zelvor
