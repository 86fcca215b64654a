// Starts a desktop calculator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Desktop calculators, in the order they are looked for.
const std::vector<std::string>& CalculatorPrograms();

// The full path of the first of `programs` found as an executable file on `path` (a PATH-style
// list of folders); empty when none is there.
std::string FindFirstProgram(const std::vector<std::string>& programs, std::string_view path);

// Starts the first calculator found on the environment's PATH, detached from this process and
// not awaited. Returns false when none is installed or it cannot be started.
bool LaunchCalculator();
