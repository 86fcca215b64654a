// Our small widgets as they show in the window: pictures that let the bench show through, the
// drawing surfaces, cables, and the bench's XOR canvas between the pictures and the buttons.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "form_fixture.h"

namespace {

class Widgets : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        Form->Button2->click();
        ShowActive();
    }
    // The bench as it is painted now, in the window with what lies below it.
    QImage Bench() {
        const QRect bench(Form->GroupBox3->mapTo(Form.get(), QPoint(0, 0)),
                          Form->GroupBox3->size());
        return Form->grab(bench).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
};

TEST_F(Widgets, PicturesShowTheBenchThroughTheirTransparentPartsAndEmptySurfaces) {
    const QImage bench = Bench();
    const QColor white(Qt::white);
    // The microphone's picture corner is transparent: the white bench shows.
    EXPECT_EQ(At(bench, 100, 345), white);
    // Its middle is drawn.
    EXPECT_NE(At(bench, 100 + 33, 345 + 30), white);
    // The level meter surface shows the generator picture below it until drawn on.
    const QImage generator =
        Form->Img_gen->picture().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(At(bench, 529 + 50, 56 + 50), At(generator, 529 + 50 - 313, 56 + 50 - 8));
}

// The title screen's pictures are read for the first paint, the experiment screen's only when it
// is first shown.
using ScreenPictures = FormTest;

TEST_F(ScreenPictures, AreReadWhenTheirScreenIsFirstShown) {
    ShowActive();
    (void)Form->grab();
    EXPECT_TRUE(Form->Image1->pictureRead());
    EXPECT_TRUE(Form->Image2->pictureRead());
    TImage* const bench[] = {Form->Img_din, Form->Image4, Form->Img_gen, Form->Img_polz};
    for (const TImage* image : bench) {
        EXPECT_FALSE(image->pictureRead()) << image->objectName().toStdString();
    }
    Form->Button2->click();
    (void)Form->grab();
    for (const TImage* image : bench) {
        EXPECT_TRUE(image->pictureRead()) << image->objectName().toStdString();
    }
}

TEST_F(Widgets, ADrawingSurfaceIsCreatedOnFirstUseAndKept) {
    TImage* graf = Form->Img_graf;
    ASSERT_FALSE(graf->hasBitmap());
    QImage& bitmap = graf->bitmap();
    EXPECT_EQ(bitmap.size(), QSize(162, 110));
    EXPECT_EQ(QColor(bitmap.pixel(10, 10)), QColor(Qt::white));
    bitmap.fill(QColor(53, 54, 60));
    bitmap.setPixel(20, 55, qRgb(0, 255, 0));
    EXPECT_EQ(&graf->bitmap(), &bitmap);
    QTest::qWait(20);
    const QImage bench = Bench();
    EXPECT_EQ(At(bench, 337 + 20, 45 + 55), QColor(0, 255, 0));
    EXPECT_EQ(At(bench, 337 + 150, 45 + 100), QColor(53, 54, 60));
    // The frequency label lies over the surface.
    EXPECT_NE(At(bench, 344 + 5, 53 + 9), QColor(53, 54, 60)) << "Lbl_ton hidden under Img_graf";
}

TEST_F(Widgets, CablesAreSolidGrayLines) {
    const QImage bench = Bench();
    const QColor gray(128, 128, 128);
    for (TShape* cable : {Form->Shape2, Form->Shape4, Form->Shape14, Form->Shape17}) {
        const QRect r = cable->geometry();
        SCOPED_TRACE(cable->objectName().toStdString());
        for (int i = 0; i < 3; ++i) {
            const QPoint across = r.width() == 3 ? QPoint(r.x() + i, r.center().y())
                                                 : QPoint(r.center().x(), r.y() + i);
            EXPECT_EQ(At(bench, across.x(), across.y()), gray);
        }
    }
    // Shape1 frames the wave picture with one pixel, white inside.
    const QImage shape1 = Form->Shape1->grab().toImage();
    EXPECT_EQ(QColor(shape1.pixel(0, 70)), Form->Shape1->penColor());
    EXPECT_EQ(QColor(shape1.pixel(2, 70)), QColor(Qt::white));
}

TEST(Picture, ReportsTheMouseInItsOwnCoordinatesThroughACanvasAbove) {
    QWidget host;
    host.resize(300, 300);
    TImage picture(&host);
    picture.setGeometry(50, 60, 67, 177);
    TXorCanvas canvas(&host);
    canvas.setGeometry(0, 0, 300, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy down(&picture, &TImage::mouseDown);
    QSignalSpy move(&picture, &TImage::mouseMove);
    QSignalSpy up(&picture, &TImage::mouseUp);
    // Through the window, so the canvas must let the mouse pass to what lies below.
    QWindow* window = host.windowHandle();
    const QPoint origin(50, 60);
    QTest::mouseMove(window, origin + QPoint(30, 40));
    QTest::mousePress(window, Qt::LeftButton, Qt::ShiftModifier, origin + QPoint(30, 40));
    QTest::mouseMove(window, origin + QPoint(35, 41));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::ShiftModifier, origin + QPoint(35, 41));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toInt(), 30);
    EXPECT_EQ(down[0][3].toInt(), 40);
    ASSERT_GE(move.count(), 2) << "a move without a button reaches it too";
    EXPECT_EQ(move.last()[1].toInt(), 35);
    EXPECT_EQ(move.last()[2].toInt(), 41);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(up[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(up[0][2].toInt(), 35);
    EXPECT_EQ(up[0][3].toInt(), 41);
}

TEST_F(Widgets, NotXorLinesToggleAndSurviveRepaints) {
    TXorCanvas* canvas = Form->GroupBox3Canvas;
    canvas->setPenColor(Qt::red);
    canvas->setPenWidth(1);
    canvas->setPenMode(TXorCanvas::pmNotXor);
    const QImage clean = Bench();

    canvas->moveTo(83, 100);
    canvas->lineTo(433, 345);
    EXPECT_EQ(canvas->penPos(), QPoint(433, 345));
    ASSERT_EQ(canvas->lines().size(), 1u);
    // On white a red not-XOR line shows red.
    QImage shown = Bench();
    const QPoint onWhite(83 + 175, 100 + 122);  // half way, on the empty bench
    EXPECT_EQ(At(clean, onWhite.x(), onWhite.y()), QColor(Qt::white));
    EXPECT_EQ(At(shown, onWhite.x(), onWhite.y()), QColor(Qt::red));
    // A repaint of what lies below neither loses nor doubles it.
    Form->Img_polz->update();
    Form->GroupBox3->repaint();
    EXPECT_EQ(Bench(), shown);

    // The same line again, either way round, takes it away.
    canvas->moveTo(433, 345);
    canvas->lineTo(83, 100);
    EXPECT_TRUE(canvas->lines().empty());
    EXPECT_EQ(Bench(), clean);

    // Two lines from the two loudspeakers meeting at the microphone.
    canvas->moveTo(83, 100);
    canvas->lineTo(433, 345);
    canvas->moveTo(891, 100);
    canvas->lineTo(433, 345);
    EXPECT_EQ(canvas->lines().size(), 2u);
    canvas->clear();
    EXPECT_EQ(Bench(), clean);
}

TEST_F(Widgets, TheCanvasLiesUnderTheButtonsAndOverEverythingElse) {
    TXorCanvas* canvas = Form->GroupBox3Canvas;
    canvas->setPenColor(Qt::red);
    canvas->setPenMode(TXorCanvas::pmNotXor);
    const QImage clean = Bench();
    // Along the outer cables, across the generator's panel and through "вкл".
    canvas->moveTo(250, 177);
    canvas->lineTo(700, 177);
    const QImage shown = Bench();
    EXPECT_NE(At(shown, 250, 177), At(clean, 250, 177)) << "not over the left cable";
    EXPECT_NE(At(shown, 510, 177), At(clean, 510, 177)) << "not over the generator picture";
    EXPECT_NE(At(shown, 680, 177), At(clean, 680, 177)) << "not over the right cable";
    // Not-XOR of red: red kept, green and blue inverted.
    for (int x : {250, 400, 510, 680}) {
        const QColor below = At(clean, x, 177);
        EXPECT_EQ(At(shown, x, 177), QColor(below.red(), 255 - below.green(), 255 - below.blue()))
            << "at x " << x;
    }
    const QRect button = Form->Button8->geometry().adjusted(1, 1, -1, -1);
    for (int x = button.left(); x <= button.right(); ++x) {
        ASSERT_EQ(At(shown, x, 177), At(clean, x, 177)) << "drawn over the button at x " << x;
    }
}

TEST_F(Widgets, CopyModeLinesStay) {
    TXorCanvas* canvas = Form->GroupBox3Canvas;
    canvas->setPenMode(TXorCanvas::pmCopy);
    canvas->setPenColor(Qt::blue);
    canvas->moveTo(10, 300);
    canvas->lineTo(60, 300);
    canvas->moveTo(10, 300);
    canvas->lineTo(60, 300);
    EXPECT_EQ(canvas->lines().size(), 2u);
    EXPECT_EQ(At(Bench(), 30, 300), QColor(Qt::blue));
}

}  // namespace
