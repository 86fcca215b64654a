#include "model/calculator.h"

#include <cmath>
#include <cstdio>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "typed numbers and results are IEEE doubles");

namespace {

// More digits than a double holds make the display lie.
constexpr size_t kMaxDigits = 15;

size_t DigitCount(const std::string& typed) {
    size_t n = 0;
    for (char c : typed)
        n += c >= '0' && c <= '9';
    return n;
}

// 15 significant digits, with a decimal comma whatever the C library's locale writes; no "-0".
std::string Format(double value) {
    if (value == 0.0)
        return "0";
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string shown(text);
    for (char& c : shown) {
        if (c == '.')
            c = ',';
    }
    return shown;
}

}  // namespace

void Calculator::Digit(int digit) {
    if (Error)
        Clear();
    if (digit < 0 || digit > 9 || DigitCount(Typed) >= kMaxDigits)
        return;
    if (Typed == "0")
        Typed.clear();
    Typed += static_cast<char>('0' + digit);
}

void Calculator::Comma() {
    if (Error)
        Clear();
    if (Typed.find(',') != std::string::npos)
        return;
    if (Typed.empty())
        Typed.push_back('0');
    Typed.push_back(',');
}

void Calculator::Backspace() {
    if (Error) {
        Clear();
        return;
    }
    if (!Typed.empty())
        Typed.pop_back();
}

void Calculator::Operate(Operation operation) {
    if (Error)
        return;
    if (!Typed.empty()) {
        if (Pending == None)
            Accumulator = Entry();
        else
            Apply(Entry());
        Typed.clear();
        Shown = Accumulator;
    } else if (Pending == None) {
        // An operation right after = or at the start works on the number shown.
        Accumulator = Shown;
    }
    // Two operations in a row: the second replaces the first.
    Pending = operation;
}

void Calculator::Equals() {
    if (Error)
        return;
    if (Pending != None) {
        const double operand = Typed.empty() ? Accumulator : Entry();
        LastOperation = Pending;
        LastOperand = operand;
        Apply(operand);
        Pending = None;
    } else if (!Typed.empty()) {
        Accumulator = Entry();
        if (LastOperation != None)
            Apply(LastOperand);
    } else if (LastOperation != None) {
        Accumulator = Shown;
        Apply(LastOperand);
    } else {
        return;
    }
    Typed.clear();
    Shown = Accumulator;
}

void Calculator::Clear() {
    *this = Calculator{};
}

std::string Calculator::Display() const {
    if (Error)
        return std::string();
    if (!Typed.empty())
        return Typed;
    return Format(Shown);
}

// The digits as one whole number, then one division by a power of ten: at most 15 digits and a
// power below 10^23 are exact in a double, so the value is the typed number correctly rounded,
// whatever the C library's locale.
double Calculator::Entry() const {
    double digits = 0.0;
    double scale = 1.0;
    bool fraction = false;
    for (char c : Typed) {
        if (c == ',') {
            fraction = true;
            continue;
        }
        digits = digits * 10.0 + (c - '0');
        if (fraction)
            scale *= 10.0;
    }
    return digits / scale;
}

void Calculator::Apply(double operand) {
    Operation operation = Pending != None ? Pending : LastOperation;
    double result = Accumulator;
    switch (operation) {
        case Add:
            result = Accumulator + operand;
            break;
        case Subtract:
            result = Accumulator - operand;
            break;
        case Multiply:
            result = Accumulator * operand;
            break;
        case Divide:
            if (operand == 0.0) {
                Error = true;
                return;
            }
            result = Accumulator / operand;
            break;
        case None:
            break;
    }
    if (!std::isfinite(result)) {
        Error = true;
        return;
    }
    Accumulator = result;
}
