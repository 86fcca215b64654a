// The controls whose captions say little ("1" to "4", "вкл", the microphone picture), with the
// name, description and role a screen reader announces instead, as the lab starts.
#pragma once

#include <QAccessible>

namespace test_support {

struct AnnouncedControl {
    const char* object;  // the widget's object name
    const char* name;
    const char* description;
    QAccessible::Role role;
};

// Left to right under the generator's left screen, then under its right screen: the frequency
// and level buttons as choices of their group, the switch telling its state and the microphone
// its readings as their descriptions. Then the answer fields, named by the captions that label
// them, those in centimetres described so.
inline constexpr AnnouncedControl kAnnouncedControls[] = {
    {"Button12", "Частота 400 Гц", "Выбрать частоту генератора", QAccessible::RadioButton},
    {"Button11", "Частота 600 Гц", "Выбрать частоту генератора", QAccessible::RadioButton},
    {"Button13", "Частота 800 Гц", "Выбрать частоту генератора", QAccessible::RadioButton},
    {"Button14", "Частота 1000 Гц", "Выбрать частоту генератора", QAccessible::RadioButton},
    {"Button9", "Уровень 1", "Громкость генератора: амплитуда 1000", QAccessible::RadioButton},
    {"Button10", "Уровень 2", "Громкость генератора: амплитуда 2000", QAccessible::RadioButton},
    {"Button15", "Уровень 3", "Громкость генератора: амплитуда 3000", QAccessible::RadioButton},
    {"Button16", "Уровень 4", "Громкость генератора: амплитуда 4000", QAccessible::RadioButton},
    {"Button8", "Генератор", "выкл", QAccessible::Button},
    {"Img_polz", "Микрофон", "246 см, 828 см", QAccessible::Slider},
    {"Ed_a", "Длина хода левой волны", "см", QAccessible::EditableText},
    {"Ed_b", "Длина хода правой волны", "см", QAccessible::EditableText},
    {"Ed_v", "Номер максимума", "", QAccessible::EditableText},
    {"Ed_o", "Длина волны", "см", QAccessible::EditableText},
};

}  // namespace test_support
