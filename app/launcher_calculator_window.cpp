// Where no calculator program can be started (a browser), the calculator button opens the
// program's own calculator window over the laboratory window.
#include "calculator_window.h"
#include "mainUnit.h"
#include "platform/launcher.h"

bool LaunchCalculator() {
    if (Form1 == nullptr)
        return false;
    OpenCalculatorWindow(Form1);
    return true;
}
