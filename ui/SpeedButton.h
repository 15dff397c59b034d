// A raised push button with a picture and an optional caption that never takes the focus.
#pragma once

#include <QAbstractButton>
#include <QString>

#include "frontend/Picture.h"
#include "game/Platform.h"

namespace zelvor {

class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    // Caption and hint are the button's own texts. Clicks by its accelerator letter are the
    // window's business, so the button registers no shortcut of its own.
    SpeedButton(QWidget* parent, Button which);

    const QString& caption() const { return caption_; }

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showHint();

    Button which_;
    QString caption_;
    // Without its '&', as it is measured.
    QString plainCaption_;
    const Picture* picture_ = nullptr;
};

}  // namespace zelvor
