// A one-pixel box frame that leaves its inside untouched, lowered or raised.
#pragma once

#include <QWidget>

#include "frontend/Bevels.h"

namespace zelvor {

class Bevel : public QWidget {
public:
    Bevel(QWidget* parent, const QRect& geometry, BevelStyle style = BevelStyle::Lowered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelStyle style_;
};

}  // namespace zelvor
