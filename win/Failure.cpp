// The error is read first: the message box itself may change it.
#include "win/Failure.h"

#include <windows.h>

#include <string>

#include "frontend/Texts.h"
#include "win/CText.h"

namespace zelvor {

void FailToMake(std::string_view what) {
    const DWORD error = GetLastError();
    const std::string text = "Windows could not make " + std::string(what) + " (error " +
                             std::to_string(error) + "), so the program has to end.";
    MessageBoxA(nullptr, text.c_str(), CText(Texts::WindowTitle).c_str(), MB_OK | MB_ICONERROR);
    ExitProcess(1);
}

}  // namespace zelvor
