// Pixels of the oscilloscope and the level meter, and the pseudo-random sequence behind the
// meter's shades.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <array>
#include <set>
#include <vector>

#include "instruments/level_meter.h"
#include "instruments/oscilloscope.h"
#include "instruments/random.h"
#include "qt_test_main.h"

namespace {

// qRgb gives an opaque colour, and pixel() on an RGB32 image also reports full alpha, so colours
// can be compared directly.
const QRgb kScreen = qRgb(53, 54, 60);
const QRgb kLime = qRgb(0, 255, 0);

// The width of 162 leaves column 161 beyond the trace's last column, so a trace that runs on too
// far is seen.
QImage FreshScope() {
    QImage image(162, 110, QImage::Format_RGB32);
    image.fill(Qt::white);  // whatever was there before must go
    return image;
}

// A 2-pixel pen centred on a point covers some of the four pixels meeting at that point.
bool TraceTouches(const QImage& image, int x, int y) {
    // A point at x = 0 would look in column -1. The bounds test comes first in the condition, so
    // pixel() isn't called there.
    for (int px = x - 1; px <= x; ++px)
        for (int py = y - 1; py <= y; ++py)
            if (px >= 0 && py >= 0 && image.pixel(px, py) == kLime)
                return true;
    return false;
}

struct TracePoints {
    int32_t frequency;
    std::array<int32_t, 4> y;  // at x = 1, 2, 3 and 160
};
// Rows count downwards from the top of the image. The trace starts at row 55 and dips faster at a
// higher frequency: by x = 3 it is at row 62 for 400 Hz and at 72 for 1000 Hz.
constexpr std::array<TracePoints, 4> kTraceTable{{
    {400, {57, 60, 62, 48}},
    {600, {59, 62, 66, 32}},
    {800, {60, 65, 69, 69}},
    {1000, {61, 67, 72, 74}},
}};

TEST(Oscilloscope, TracePassesThroughThePointsOfEachFrequency) {
    for (const auto& row : kTraceTable) {
        SCOPED_TRACE(row.frequency);
        const std::array<int32_t, 4> xs{1, 2, 3, 160};
        // The computed points and the painted ones are held to the same table, so a failure shows
        // whether the formula or the drawing is off.
        for (size_t k = 0; k < xs.size(); ++k)
            EXPECT_EQ(OscilloscopeTraceY(row.frequency, xs[k]), row.y[k]) << "x " << xs[k];

        QImage image = FreshScope();
        DrawOscilloscope(image, 1, row.frequency);
        EXPECT_TRUE(TraceTouches(image, 0, 55));
        for (size_t k = 0; k < xs.size(); ++k)
            EXPECT_TRUE(TraceTouches(image, xs[k], row.y[k])) << "x " << xs[k];
    }
}

TEST(Oscilloscope, TraceStaysInItsBandAndEndsAtColumn160) {
    for (const auto& row : kTraceTable) {
        SCOPED_TRACE(row.frequency);
        QImage image = FreshScope();
        DrawOscilloscope(image, 1, row.frequency);
        // Both start outside the image, so the first lime pixel replaces them. With no lime at all
        // the two row limits would still pass; the column check is what fails then.
        int top = 1000, bottom = -1;
        std::set<QRgb> colours;
        for (int x = 0; x < image.width(); ++x) {
            bool column = false;
            for (int y = 0; y < image.height(); ++y) {
                const QRgb c = image.pixel(x, y);
                // Must stay ahead of the continue, or stray colours would not reach the set.
                colours.insert(c);
                if (c != kLime)
                    continue;
                column = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            // An unbroken trace: every column up to 160 has lime in it, none after.
            EXPECT_EQ(column, x <= 160) << "column " << x;
        }
        // Centre points 30..80; the 2-pixel pen reaches one row above a centre point.
        EXPECT_GE(top, 29);
        // A centre on row 80 paints rows 79 and 80, so the lower limit needs no extra row.
        EXPECT_LE(bottom, 80);
        // No smoothing: only the screen and the trace colour.
        EXPECT_EQ(colours, (std::set<QRgb>{kScreen, kLime}));
    }
}

TEST(Oscilloscope, FrequencyChangesTheTrace) {
    QImage a = FreshScope(), b = FreshScope();
    DrawOscilloscope(a, 1, 400);
    DrawOscilloscope(b, 1, 1000);
    EXPECT_NE(a, b);
    DrawOscilloscope(b, 1, 400);  // redrawing replaces the old trace entirely
    EXPECT_EQ(a, b);
}

TEST(Oscilloscope, OffIsAPlainScreen) {
    QImage image = FreshScope();
    // Draws a trace first, so that the call with 0 has something to wipe out.
    DrawOscilloscope(image, 1, 800);
    DrawOscilloscope(image, 0, 800);
    QImage plain(162, 110, QImage::Format_RGB32);
    plain.fill(kScreen);
    EXPECT_EQ(image, plain);
}

// Rows of bars the meter shows: a row is there when its four bars are painted on both of its
// pen rows and the gaps between them are not.
std::vector<QRgb> MeterRowColours(const QImage& m) {
    // Reads from the bottom row up and stops at the first row whose leftmost bar is missing, so
    // the size of the result is the number of unbroken rows. The checks inside are EXPECTs: a
    // badly painted row is reported but still counted.
    std::vector<QRgb> rows;
    for (int k = 0; k < 23; ++k) {
        // Rows lie 4 pixels apart: row 0 is painted on 91 and 92, row 15 on 31 and 32. The limit
        // of 23 rows keeps y - 2 inside the image, at 2 for the last.
        const int y = 92 - 4 * k;
        const QRgb c = m.pixel(25, y);
        if (c == kScreen)
            break;
        for (int py : {y - 1, y}) {
            for (int left : {25, 40, 55, 70}) {
                for (int x = left; x < left + 10; ++x)
                    EXPECT_EQ(m.pixel(x, py), c) << x << "," << py;
                EXPECT_EQ(m.pixel(left - 1, py), kScreen) << "left of bar " << left << " row " << k;
                EXPECT_EQ(m.pixel(left + 10, py), kScreen) << "LineTo paints no end point";
            }
        }
        // Two painted rows in a pitch of four leave two blank ones, so the pixels just above and
        // below must be screen.
        EXPECT_EQ(m.pixel(25, y - 2), kScreen);
        EXPECT_EQ(m.pixel(25, y + 1), kScreen);
        rows.push_back(c);
    }
    return rows;
}

TEST(LevelMeter, RowsForEveryAmplitude) {
    struct Case {
        int32_t amplitude, rows, topY;
    };
    // The counts fit amplitude / 500: 750 gives 1.5 and so 2 rows, 1250 gives 2.5 and also 2, 1750
    // gives 3.5 and so 4. topY is 92 - 4 * (rows - 1), as 32 for 16 rows; it isn't used when there
    // are none.
    const Case cases[] = {{1000, 2, 88},  {2000, 4, 80},  {3000, 6, 72}, {4000, 8, 64},
                          {6000, 12, 48}, {8000, 16, 32}, {0, 0, 0},     {-1000, 0, 0},
                          {750, 2, 88},   {1250, 2, 88},  {1750, 4, 80}};  // halves to even
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        // A result below zero is accepted as no rows.
        EXPECT_EQ(std::max(0, LevelMeterRows(c.amplitude)), c.rows);
        RandSeed(7);
        const QImage m = MakeLevelMeter(1, c.amplitude);
        // Stops the test on a wrong size, since the loops below read fixed coordinates.
        ASSERT_EQ(m.size(), QSize(kLevelMeterWidth, kLevelMeterHeight));
        EXPECT_EQ(static_cast<int32_t>(MeterRowColours(m).size()), c.rows);
        if (c.rows > 0) {
            EXPECT_NE(m.pixel(25, c.topY), kScreen);
        }
        // Nothing above the top row, nothing outside the bars' columns.
        for (int y = 0; y < m.height(); ++y) {
            for (int x = 0; x < m.width(); ++x) {
                // Bars are 10 wide in a pitch of 15: x = 34 gives 9 and is inside, 35 gives 10 and
                // is not. The x >= 25 test is needed because a negative remainder would pass as
                // below 10.
                const bool inBar = (x >= 25 && x < 80 && (x - 25) % 15 < 10);
                // Rows 92 and 91 both give k = 0, and 88 and 87 give 1. Below the bars the
                // division rounds towards zero and would give 0 again, hence the y <= 92 in the
                // next condition.
                const int k = (92 - y + 1) / 4;  // pen rows y-1, y of row k
                const bool inRow = y <= 92 && (92 - y) % 4 <= 1 && k < c.rows;
                if (!(inBar && inRow)) {
                    ASSERT_EQ(m.pixel(x, y), kScreen) << x << "," << y;
                }
            }
        }
    }
}

TEST(LevelMeter, ShadesStartWarmAndDriftByAtMostNinePerRow) {
    for (uint32_t seed : {1u, 2u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        RandSeed(seed);
        const std::vector<QRgb> rows = MeterRowColours(MakeLevelMeter(1, 8000));
        ASSERT_EQ(rows.size(), 16u);
        EXPECT_EQ(rows[0], qRgb(255, 220, 120));
        for (size_t k = 1; k < rows.size(); ++k) {
            // Red and green fall from row to row while blue rises, so blue is subtracted the other
            // way round and a proper step is 0 to 9 in each.
            const int dr = qRed(rows[k - 1]) - qRed(rows[k]);
            const int dg = qGreen(rows[k - 1]) - qGreen(rows[k]);
            const int db = qBlue(rows[k]) - qBlue(rows[k - 1]);
            EXPECT_TRUE(dr >= 0 && dr <= 9 && dg >= 0 && dg <= 9 && db >= 0 && db <= 9)
                << "row " << k << ": " << dr << " " << dg << " " << db;
        }
    }
}

TEST(LevelMeter, ShadesFollowTheSequenceThreeDrawsPerRow) {
    RandSeed(99);
    const std::vector<QRgb> rows = MeterRowColours(MakeLevelMeter(1, 4000));
    RandSeed(99);
    // Replays the meter's draws from the same seed. The order red, green, blue matters, and the
    // first row uses the starting shade before a number is drawn.
    int r = 255, g = 220, b = 120;
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k], qRgb(r, g, b)) << "row " << k;
        r -= Random(10);
        g -= Random(10);
        b += Random(10);
    }
    // The next draw continues after the last row's three.
    const int32_t next = Random(1000000);
    RandSeed(99);
    MakeLevelMeter(1, 4000);
    // Holds only if the meter also draws three numbers after its last row: 8 rows take 24.
    EXPECT_EQ(Random(1000000), next);
}

TEST(LevelMeter, EachCallGivesNewShades) {
    RandSeed(5);
    const QImage first = MakeLevelMeter(1, 8000);
    // Not seeded again, so it carries on after the 48 numbers of the first image.
    const QImage second = MakeLevelMeter(1, 8000);
    EXPECT_NE(first, second);
}

TEST(LevelMeter, OffIsAPlainScreenWhateverTheAmplitude) {
    QImage plain(kLevelMeterWidth, kLevelMeterHeight, QImage::Format_RGB32);
    plain.fill(kScreen);
    for (int32_t amplitude : {0, 1000, 8000}) {
        RandSeed(3);
        // The first number after the seed. Drawing it again after the meter call shows that the
        // call left the sequence where it was.
        const int32_t expected = Random(1000000);
        RandSeed(3);
        EXPECT_EQ(MakeLevelMeter(0, amplitude), plain) << amplitude;
        EXPECT_EQ(Random(1000000), expected) << "off draws no numbers";
    }
}

TEST(Random, StaysInRangeAndSpreadsEvenly) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
    RandSeed(2024);
    // A range of 1 can only give 0, and 0x7FFFFFFF is the largest an int32_t can ask for.
    for (int32_t n : {1, 2, 10, 1000, 0x7FFFFFFF}) {
        for (int i = 0; i < 10000; ++i) {
            const int32_t v = Random(n);
            ASSERT_TRUE(v >= 0 && v < n) << n << ": " << v;
        }
    }
    std::array<int, 10> counts{};
    for (int i = 0; i < 100000; ++i)
        ++counts[static_cast<size_t>(Random(10))];
    // 100000 draws over 10 values give 10000 each, with a standard deviation of about 95, so 600
    // is a wide margin.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 600);
}

TEST(Random, SeedRepeatsTheSequenceAndTheClockSeedsDiffer) {
    auto draw = [] {
        std::vector<int32_t> v;
        for (int i = 0; i < 32; ++i)
            v.push_back(Random(1000000));
        return v;
    };
    RandSeed(42);
    const auto a = draw();
    RandSeed(42);
    EXPECT_EQ(draw(), a);
    RandSeed(43);
    EXPECT_NE(draw(), a);

    Randomize();
    // The two clock seeds are taken only 32 draws apart; a seed that had not changed in between
    // would repeat b.
    const auto b = draw();
    Randomize();
    EXPECT_NE(draw(), b);
}

}  // namespace

int main(int argc, char** argv) {
    return test_support::RunQtTests<QGuiApplication>(argc, argv);
}
