// The web edition's calculator: what the display shows after a run of keys.
#include <gtest/gtest.h>

#include <string>

#include "model/calculator.h"

namespace {

// Keys as characters: digits, ',' the decimal comma, + - * / the operations, = equals, C clear,
// < backspace. Returns what the display shows afterwards ("error" after a failure).
std::string Press(const std::string& keys) {
    Calculator c;
    for (char k : keys) {
        switch (k) {
            case ',':
                c.Comma();
                break;
            case '+':
                c.Operate(Calculator::Add);
                break;
            case '-':
                c.Operate(Calculator::Subtract);
                break;
            case '*':
                c.Operate(Calculator::Multiply);
                break;
            case '/':
                c.Operate(Calculator::Divide);
                break;
            case '=':
                c.Equals();
                break;
            case 'C':
                c.Clear();
                break;
            case '<':
                c.Backspace();
                break;
            default:
                c.Digit(k - '0');
                break;
        }
    }
    return c.Failed() ? "error" : c.Display();
}

TEST(Calculator, KeysAndDisplay) {
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"", "0"},
        {"007", "7"},
        {"12+30=", "42"},
        {"7-9=", "-2"},
        {"6*7=", "42"},
        {"1/4=", "0,25"},
        // d2 - d1 of two maxima: the wavelength in centimetres
        {"555-472=", "83"},
        {",5", "0,5"},
        {"1,,5", "1,5"},
        {"0,1+0,2=", "0,3"},
        {"2+3*4=", "20"},   // from left to right, as on a pocket calculator
        {"2+*3=", "6"},     // a second operation replaces the first
        {"2+3==", "8"},     // = again repeats the last operation
        {"5+=", "10"},      // no second number: the first one again
        {"2+3=*4=", "20"},  // on from a result
        {"2+3=7=", "10"},   // a new number after =, the last operation again
        {"123<", "12"},
        {"12+3C", "0"},
        {"1/0=", "error"},
        {"1/0=5", "5"},  // the next digit starts afresh
        {"1/3=", "0,333333333333333"},
        {"999999999999999*999999999999999=", "9,99999999999998e+29"},
        {"1234567890123456789", "123456789012345"},  // 15 digits at most
    };
    for (const Case& c : cases)
        EXPECT_EQ(Press(c.keys), c.display) << c.keys;
}

}  // namespace
