// A control the window paints itself, kept as a widget only for its place: a widget that painted
// itself would be painted and flushed again with every change behind it.
#pragma once

#include <QWidget>

namespace zelvor {

inline QWidget* MakeControlPlace(QWidget* parent) {
    auto* place = new QWidget(parent);
    place->setAttribute(Qt::WA_TransparentForMouseEvents);
    place->setUpdatesEnabled(false);
    return place;
}

}  // namespace zelvor
