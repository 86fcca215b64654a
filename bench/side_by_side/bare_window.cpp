// The floor for the side-by-side benchmark: the least a Qt Widgets program of the laboratory
// window's size does to show itself. A white 992 x 669 window, centred, and nothing else.
// Built a second time with ONE_LINE_OF_TEXT as the second floor: the same window with one line in
// the laboratory window's lettering. What that costs over the bare window is what any Qt window
// that shows text pays before its own work: the font database, a face, shaping, the first glyphs.
// Built with ANSWERS_A_CLICK for the web edition's benchmark: the window turns light grey when
// pressed, so that the benchmark sees when it first answers a click.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#ifdef ONE_LINE_OF_TEXT
#include <QFont>
#include <QLabel>
#endif

#ifdef ANSWERS_A_CLICK
#include <QMouseEvent>

namespace {

class Window : public QWidget {
  protected:
    void mousePressEvent(QMouseEvent* /*event*/) override {
        QPalette grey = palette();
        grey.setColor(QPalette::Window, Qt::lightGray);
        setPalette(grey);
    }
};

}  // namespace
#else
using Window = QWidget;
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(992, 669);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
#ifdef ONE_LINE_OF_TEXT
    // Away from the centre, where the benchmark looks for the first white pixel.
    QLabel line(QStringLiteral("Интерференция звуковых волн"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    line.setFont(font);
    line.move(16, 16);
#endif
    const QRect screen = window.screen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
