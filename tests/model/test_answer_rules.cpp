/*
 * Checks the key filter of the answer field and the reference wavelengths. The filter takes the
 * text so far and one key, and returns the character to use, 8 for backspace or 0 for a refusal;
 * it doesn't change the text itself. The typing tests therefore apply each result to a string, so
 * that later keys are judged by what earlier ones left.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/answer.h"

namespace {

// Types the characters one by one into a field that starts with `start`, as the field would.
std::u16string Type(std::u16string start, std::u16string_view keys) {
    for (char16_t k : keys) {
        const char16_t taken = AnswerKeyRule(start, k);
        // Backspace passes even in an empty field, where pop_back would be undefined behaviour.
        if (taken == 8) {
            if (!start.empty())
                start.pop_back();
        } else if (taken != 0) {
            start.push_back(taken);
        }
    }
    return start;
}

TEST(AnswerKeyRule, WhatPassesAndWhatIsRefused) {
    struct Case {
        std::u16string text;
        char16_t typed;
        char16_t result;
    };
    // A point turns into a comma, and a second separator is refused wherever the first one stands.
    const Case cases[] = {
        {u"", u'0', u'0'}, {u"", u'9', u'9'}, {u"12", u'5', u'5'}, {u"", 8, 8},
        {u"12,", 8, 8},    {u"", u',', u','}, {u"", u'.', u','},   {u"12", u'.', u','},
        {u",", u',', 0},   {u",", u'.', 0},   {u"1,5", u',', 0},   {u",", u'7', u'7'},
        {u"", u'a', 0},    {u"", u'Ж', 0},    {u"", u' ', 0},      {u"", u'-', 0},
        {u"", u'+', 0},    {u"", u'e', 0},    {u"", 13, 0},        {u"", 27, 0},
        {u"", 3, 0},       {u"", 0x16, 0},    {u"", 0x18, 0},      {u"", 9, 0},
        {u"", 0, 0},       {u"", u'٣', 0},    {u"", u'，', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnswerKeyRule(c.text, c.typed), c.result)
            << "typed " << int(c.typed) << " into a field of " << c.text.size() << " chars";
    }
}

TEST(AnswerKeyRule, TypingSequences) {
    EXPECT_EQ(Type(u"", u"12.5"), u"12,5");
    EXPECT_EQ(Type(u"", u"12.5,."), u"12,5");
    EXPECT_EQ(Type(u"", u",3,4"), u",34");
    // after the comma is rubbed out a new one may be typed
    EXPECT_EQ(Type(u"", u"1,\b.5"), u"1,5");
    EXPECT_EQ(Type(u"", u"x-1 a2"), u"12");
}

TEST(ReferenceWaveLength, ForEachFrequency) {
    // The values are 33000 / frequency, a speed of 330 m/s in centimetres: 33000 / 400 = 82.5.
    EXPECT_DOUBLE_EQ(ReferenceWaveLengthCm(400), 82.5);
    EXPECT_DOUBLE_EQ(ReferenceWaveLengthCm(600), 55.0);
    EXPECT_DOUBLE_EQ(ReferenceWaveLengthCm(800), 41.25);
    EXPECT_DOUBLE_EQ(ReferenceWaveLengthCm(1000), 33.0);
}

}  // namespace
