// Finding a desktop calculator on a PATH-style list of folders (POSIX systems).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Desktop calculators, in the order they are looked for.
const std::vector<std::string>& CalculatorPrograms();

// The full path of the first of `programs` found as an executable file on `path` (a PATH-style
// list of folders); empty when none is there. Empty and relative entries are skipped: the
// current folder is no place to take a program from.
std::string FindFirstProgram(const std::vector<std::string>& programs, std::string_view path);

// The folders to look in: PATH, or the system's default path when PATH is unset.
std::string ProgramSearchPath();
