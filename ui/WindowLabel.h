// A label of the main window, under the bevels created after it.
#pragma once

#include <QLabel>

#include "frontend/MainWindowLayout.h"

namespace zelvor {

class WindowLabel : public QLabel {
    Q_OBJECT

public:
    WindowLabel(QWidget* parent, Control which, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Control which_;
};

}  // namespace zelvor
