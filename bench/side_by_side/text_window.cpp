// A second floor for the side-by-side benchmark: the bare window with one line of text in the
// laboratory window's lettering. What it costs over the bare window is what any Qt window that
// shows text pays before its own work: the font database, a face, shaping, the first glyphs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(992, 669);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Away from the centre, where the benchmark looks for the first white pixel.
    QLabel line(QStringLiteral("Интерференция звуковых волн"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    line.setFont(font);
    line.move(16, 16);
    const QRect screen = window.screen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
