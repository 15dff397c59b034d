// A raised push button with a picture and an optional caption that never takes the focus.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

namespace zelvor {

class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    // The caption marks its accelerator letter with '&'. Clicks by that letter are the
    // window's business, so the button registers no shortcut of its own.
    SpeedButton(QWidget* parent, const QString& caption, const QString& hint);

    // A picture holds the normal image and the disabled image side by side, on olive.
    void setPicture(const QString& resource);

    const QString& caption() const { return caption_; }
    // The accelerator letter in upper case, or a null character when there is none.
    QChar accelerator() const;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFrame(QPainter& painter) const;

    QString caption_;
    QPixmap normalImage_;
    QPixmap disabledImage_;
};

}  // namespace zelvor
