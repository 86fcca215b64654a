#include "instruments/oscilloscope.h"

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <cmath>

#include "instruments/screen.h"

namespace {
constexpr int32_t kCentreY = 55;
constexpr double kAmplitudePx = 25.0;
}  // namespace

int32_t OscilloscopeTraceY(int32_t frequency, int32_t i) {
    // The step is formed first, then multiplied; nearbyint rounds halves to even.
    const double s = static_cast<double>(frequency) / 4000.0;
    return kCentreY + static_cast<int32_t>(std::nearbyint(kAmplitudePx * std::sin(s * i)));
}

void DrawOscilloscope(QImage& screen, int32_t generatorOn, int32_t frequency) {
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(screen.rect(), kScreenColor);
    if (generatorOn != 1)
        return;

    // One polyline rather than separate segments: flat ends like a wide GDI pen's, and the
    // joins keep the steep parts of the trace free of gaps.
    QPen pen(QColor(0, 255, 0));
    pen.setWidth(2);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);

    const int32_t last = screen.width() - 2;
    if (last < 1)
        return;
    QPoint points[512];
    const int32_t count = last + 1 <= 512 ? last + 1 : 512;
    points[0] = QPoint(0, kCentreY);
    for (int32_t i = 1; i < count; ++i)
        points[i] = QPoint(i, OscilloscopeTraceY(frequency, i));
    p.drawPolyline(points, count);
}
