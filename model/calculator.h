// A four-function pocket calculator, the web edition's stand-in for the system's: digits, a
// decimal comma, + − × ÷, = and C. Operations chain from left to right as on a pocket
// calculator (2 + 3 × 4 = 20); = again repeats the last operation with its last operand.
#pragma once

#include <string>

class Calculator {
  public:
    enum Operation { None, Add, Subtract, Multiply, Divide };

    void Digit(int digit);
    void Comma();
    void Operate(Operation operation);
    void Equals();
    // Takes the last typed digit or comma away.
    void Backspace();
    void Clear();

    // What the display shows: the number being typed or the last result, with a decimal
    // comma, "0" at the start. Empty after a division by zero or a result too large, until
    // the next key (see Failed).
    std::string Display() const;
    bool Failed() const { return Error; }

  private:
    double Entry() const;
    void Apply(double operand);

    std::string Typed;  // digits and at most one comma, as typed; empty when none
    double Accumulator = 0.0;
    double Shown = 0.0;  // the result shown while nothing is typed
    Operation Pending = None;
    Operation LastOperation = None;
    double LastOperand = 0.0;
    bool Error = false;
};
