// The window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2 on the offscreen platform):
// pictures drawn 1:1 from their sources of twice the size, text drawn at the full resolution,
// the instruments and the rays scaled by whole pixels without blur.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "form_fixture.h"
#include "model/experiment.h"
#include "qt_test_main.h"

namespace {

class Scale2 : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        Form->Button2->click();
    }
    void TearDown() override {
        ExperimentState = ExperimentStateT{};
        FormTest::TearDown();
    }
    // The window as the screen shows it, in device pixels.
    QImage Screen() { return Form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A widget's place on the screen image, in device pixels.
    QRect OnScreen(const QWidget* w) {
        return QRect(w->mapTo(Form.get(), QPoint(0, 0)) * 2, w->size() * 2);
    }
};

// A picture as it shows on the white bench: transparent pixels white.
QImage OnWhite(const QString& file) {
    QImage picture(file);
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                shown.setPixel(x, y, picture.pixel(x, y));
    return shown;
}

// The largest brightness step across one pixel of the layout (scale pixels of the image) along
// the rows of area: how sharp the sharpest edge there looks.
int SharpestEdge(const QImage& image, QRect area, int scale) {
    int step = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x + scale <= area.right(); ++x)
            step = std::max(step,
                            std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + scale, y))));
    return step;
}

TEST_F(Scale2, PicturesAreDrawnOneToOneFromTheirSourcesOfTwiceTheSize) {
    const QImage screen = Screen();
    const struct {
        TImage* Image;
        const char* Source;
        QRect Compared;  // in the picture at scale 1, clear of the cables and the track
    } cases[] = {
        {Form->Img_din, ":/speaker@2x.jpg", {0, 60, 150, 90}},
        {Form->Image4, ":/speaker@2x.jpg", {0, 60, 150, 90}},
        {Form->Img_gen, ":/generator@2x.jpg", {10, 30, 20, 120}},
        {Form->Img_polz, ":/microphone@2x.gif", {0, 0, 67, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Image->objectName().toStdString());
        EXPECT_EQ(c.Image->size(), c.Image->picture().deviceIndependentSize().toSize());
        const QImage source = OnWhite(c.Source);
        ASSERT_EQ(source.size(), c.Image->size() * 2);
        const QRect on = OnScreen(c.Image);
        int differing = 0;
        const QRect area(c.Compared.topLeft() * 2, c.Compared.size() * 2);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                differing += screen.pixel(on.topLeft() + QPoint(x, y)) != source.pixel(x, y);
        EXPECT_EQ(differing, 0);

        // The edges are at least as sharp as those of the picture at scale 1.
        const QImage scale1 = OnWhite(QString(c.Source).remove(QStringLiteral("@2x")));
        EXPECT_GE(SharpestEdge(screen, QRect(on.topLeft() + area.topLeft(), area.size()), 2),
                  SharpestEdge(scale1, c.Compared, 1));
    }
}

TEST_F(Scale2, TextIsDrawnAtTheFullResolution) {
    // A text blown up from scale 1 would be made of uniform squares of four pixels.
    const QImage screen = Screen();
    const QWidget* texts[] = {Form->Label7, Form->Label13, Form->Button6};
    for (const QWidget* label : texts) {
        const QRect on = OnScreen(label);
        int mixed = 0;
        for (int y = on.top(); y + 1 <= on.bottom(); y += 2)
            for (int x = on.left(); x + 1 <= on.right(); x += 2) {
                const QRgb p = screen.pixel(x, y);
                mixed += screen.pixel(x + 1, y) != p || screen.pixel(x, y + 1) != p ||
                         screen.pixel(x + 1, y + 1) != p;
            }
        EXPECT_GT(mixed, 20) << label->objectName().toStdString();
    }
}

TEST_F(Scale2, InstrumentsAndRaysKeepTheirPixelLook) {
    ExperimentState.GeneratorOn = 1;  // on without sound: the instruments and rays draw
    Form->Graf();
    Form->urov();
    const QPoint grip = Form->Img_polz->mapTo(Form.get(), QPoint(30, 40));
    QTest::mousePress(Form->windowHandle(), Qt::LeftButton, {}, grip);
    for (int dx = 40; dx <= 200; dx += 40)
        QTest::mouseMove(Form->windowHandle(), grip + QPoint(dx, 0));
    const QImage screen = Screen();

    // Each pixel of an instrument is a square of four equal pixels.
    for (TImage* instrument : {Form->Img_graf, Form->Img_ur}) {
        SCOPED_TRACE(instrument->objectName().toStdString());
        const QImage& bitmap = instrument->bitmap();
        const QRect on = OnScreen(instrument);
        int differing = 0;
        // Below the labels that lie over the instruments' top rows.
        for (int y = 2 * 30; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                differing +=
                    screen.pixel(on.topLeft() + QPoint(x, y)) != bitmap.pixel(x / 2, y / 2);
        EXPECT_EQ(differing, 0);
    }
    // The rays: on the white bench only pure red, no blend at their edges.
    const QRect bench = OnScreen(Form->GroupBox3);
    int red = 0, blended = 0;
    for (int y = 2 * 250; y < 2 * 300; ++y)
        for (int x = 2 * 20; x < 2 * 900; ++x) {
            const QRgb p = screen.pixel(bench.topLeft() + QPoint(x, y));
            red += p == qRgb(255, 0, 0);
            blended += p != qRgb(255, 0, 0) && p != qRgb(255, 255, 255);
        }
    EXPECT_GT(red, 2 * 2 * 50 * 2) << "two rays, four pixels wide";
    EXPECT_EQ(blended, 0);
    QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, grip + QPoint(200, 0));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    return test_support::RunQtTests<QApplication>(argc, argv);
}
