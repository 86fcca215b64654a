// The answer sheet: the decimal separator its Check writes.
#pragma once

#include <QString>

// The user's decimal separator, read once when the window is made.
extern QString DecimalSeparator;
