// Keys typed in a modal box, the system's message boxes and the help dialog alike, go to the
// shared behaviour first, which says which of them answer it.
#pragma once

#include <windows.h>

namespace zelvor {

class Behaviour;

class DialogKeyRoute {
public:
    // While it lives, every dialog loop of this thread hands its key messages to the behaviour.
    explicit DialogKeyRoute(Behaviour& behaviour);
    ~DialogKeyRoute();
    DialogKeyRoute(const DialogKeyRoute&) = delete;
    DialogKeyRoute& operator=(const DialogKeyRoute&) = delete;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
};

}  // namespace zelvor
