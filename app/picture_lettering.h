// The words drawn into the two pictures that carry lettering, the title and the generator's
// front panel. They stand here so that every translation holds them beside the program's other
// texts; resources/render.sh draws each language's pictures with them. The program shows the
// drawn pictures (NAME_CODE), never these texts.
#pragma once

#include <QtGlobal>

inline constexpr const char* PictureLettering[][2] = {
    QT_TRANSLATE_NOOP3("Pictures", "Интерференция",
                       "First line of the title picture, large bold letters. A line wider than "
                       "the picture is drawn smaller."),
    QT_TRANSLATE_NOOP3("Pictures", "звуковых волн",
                       "Second line of the title picture, large bold letters. A line wider than "
                       "the picture is drawn smaller."),
    QT_TRANSLATE_NOOP3("Pictures", "ГЕНЕРАТОР ЗВУКОВОЙ",
                       "Heading of the generator's front panel, small capitals."),
};
