// The answer sheet's rules: what may be typed into its fields, and the reference wavelength.
#pragma once

#include <cstdint>
#include <string_view>

// The character a field takes for a typed character, or 0 when the key is refused. Digits and
// backspace pass, a point becomes a comma, and a comma passes only when currentText has none.
char16_t AnswerKeyRule(std::u16string_view currentText, char16_t typed);

// Wavelength in centimetres for a sound speed of 330 m/s.
double ReferenceWaveLengthCm(int32_t frequency);
