// The controls whose captions say little ("1" to "4", "вкл", the microphone picture), with the
// name and description a screen reader announces instead.
#pragma once

namespace test_support {

struct AnnouncedControl {
    const char* object;  // the widget's object name
    const char* name;
    const char* description;
};

// Left to right under the generator's left screen, then under its right screen.
inline constexpr AnnouncedControl kAnnouncedControls[] = {
    {"Button12", "Частота 400 Гц", "Выбрать частоту генератора"},
    {"Button11", "Частота 600 Гц", "Выбрать частоту генератора"},
    {"Button13", "Частота 800 Гц", "Выбрать частоту генератора"},
    {"Button14", "Частота 1000 Гц", "Выбрать частоту генератора"},
    {"Button9", "Уровень 1", "Громкость генератора: амплитуда 1000"},
    {"Button10", "Уровень 2", "Громкость генератора: амплитуда 2000"},
    {"Button15", "Уровень 3", "Громкость генератора: амплитуда 3000"},
    {"Button16", "Уровень 4", "Громкость генератора: амплитуда 4000"},
    {"Button8", "Генератор", "Включить или выключить звуковой генератор"},
    {"Img_polz", "Микрофон",
     "Перетаскивайте микрофон мышью или двигайте клавишами со стрелками вдоль скамьи"},
};

}  // namespace test_support
