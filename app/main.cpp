#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Интерференция звуковых волн: the window is being built."));
    label.show();
    return app.exec();
}
