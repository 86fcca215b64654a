/*
 * Turns an amplitude into a count of rows and paints them upward from the bottom of a fresh image,
 * each in a colour drifted from the row below.
 */
#include "instruments/level_meter.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "instruments/random.h"
#include "instruments/screen.h"

int32_t LevelMeterRows(int32_t amplitude) {
    // Amplitude 250 gives 0.5 and so no row; 750 gives 1.5 and so two.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(amplitude) / 500.0));
}

QImage MakeLevelMeter(int32_t generatorOn, int32_t amplitude) {
    QImage meter(kLevelMeterWidth, kLevelMeterHeight, QImage::Format_RGB32);
    QPainter p(&meter);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(meter.rect(), kScreenColor);
    if (generatorOn != 1)
        return meter;

    const int32_t rows = LevelMeterRows(amplitude);
    int32_t red = 255;
    int32_t green = 220;
    int32_t blue = 120;
    QPen pen;
    pen.setWidth(2);
    pen.setCapStyle(Qt::FlatCap);
    for (int32_t k = 0; k < rows; ++k) {
        // The mask keeps channels within QColor's 0 to 255; a drifting value wraps round, so 256
        // becomes 0.
        pen.setColor(QColor(red & 0xFF, green & 0xFF, blue & 0xFF));
        p.setPen(pen);
        // k = 23 lands on y 0; later rows fall above the image and are clipped.
        const int32_t y = 92 - 4 * k;
        for (int32_t left = 25; left <= 70; left += 15)
            p.drawLine(left, y, left + 10, y);
        // Three draws per row in this order, so a seeded sequence gives the same shades.
        red -= Random(10);
        green -= Random(10);
        blue += Random(10);
    }
    return meter;
}
