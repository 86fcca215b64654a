/*
 * Filters typed characters one at a time against the field's current text and computes
 * wavelengths, keeping no state.
 */
#include "model/answer.h"

char16_t AnswerKeyRule(std::u16string_view currentText, char16_t typed) {
    constexpr char16_t kBackspace = 8;
    if (typed == kBackspace || (typed >= u'0' && typed <= u'9'))
        return typed;
    // Converted before the comma test, so a point typed into 1,5 is refused too.
    if (typed == u'.')
        typed = u',';
    if (typed == u',')
        return currentText.find(u',') == std::u16string_view::npos ? typed : 0;
    return 0;
}

// The result is not rounded to whole centimetres: 400 gives 82.5.
double ReferenceWaveLengthCm(int32_t frequency) {
    // Extended precision, kept as a double: 330 / f * 100.
    return static_cast<double>(330.0L / static_cast<long double>(frequency) * 100.0L);
}
