// Starts the system's calculator.
#pragma once

// Starts the calculator, detached from this process and not awaited. Returns false when there is
// none or it cannot be started.
bool LaunchCalculator();
