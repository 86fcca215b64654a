// The program entry: the laboratory window until it is closed.
#include <QApplication>

#include "mainUnit.h"
#include "termination.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TerminationWatch watch;
    TForm1 form;
    Form1 = &form;
    watch.setWindow(&form);
    form.showCentred();
    return QApplication::exec();
}
