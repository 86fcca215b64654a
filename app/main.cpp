// The program entry: the laboratory window until it is closed.
#include <QApplication>

#include "mainUnit.h"
#include "termination.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1 form;
    Form1 = &form;
    auto* watch = new TerminationWatch(&form);
    form.showCentred();
    const int result = QApplication::exec();
    delete watch;
    return result;
}
