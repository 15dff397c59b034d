// Keys typed in a modal box go to the shared behaviour first, which says which of them answer it.
#pragma once

#include <QObject>
#include <functional>

#include "frontend/Behaviour.h"

namespace zelvor {

class DialogKeyFilter final : public QObject {
public:
    // Watches the box while the filter lives; answer closes the box with the button the key
    // pressed.
    DialogKeyFilter(Behaviour& behaviour, QWidget& box, std::function<void(Answer)> answer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Behaviour& behaviour_;
    std::function<void(Answer)> answer_;
};

}  // namespace zelvor
