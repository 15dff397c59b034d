// The help dialog: the keys, the program's icon, the copyright and credit lines, a link to the
// maker's website and a Cancel button. Created hidden once; Help shows it modally.
#pragma once

#include <windows.h>

#include <optional>

#include "win/LinkLabel.h"

namespace zelvor {

class TMorvo2 {
public:
    TMorvo2(HINSTANCE instance, HWND owner);
    TMorvo2(const TMorvo2&) = delete;
    TMorvo2& operator=(const TMorvo2&) = delete;

    // Shows the dialog with the owner disabled until it closes; the result is always IDCANCEL,
    // the only way it closes.
    int ShowModal();
    // Sizes the dialog and places its controls at the current scale factor.
    void place();

    HWND handle() const { return dialog_; }

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void FormCreate();
    void FormPaint();
    void PaintCancel(const DRAWITEMSTRUCT& item);
    void CentreOnScreen();

    HWND dialog_ = nullptr;
    HWND BitBtn1 = nullptr;
    std::optional<LinkLabel> WebLabel1;
    bool shownBefore_ = false;
    int modalResult_ = 0;
};

}  // namespace zelvor
