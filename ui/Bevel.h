// A one-pixel box frame that leaves its inside untouched, lowered or raised.
#pragma once

#include <QWidget>

namespace zelvor {

class Bevel : public QWidget {
public:
    enum class Style { Lowered, Raised };

    Bevel(QWidget* parent, const QRect& geometry, Style style = Style::Lowered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
};

}  // namespace zelvor
