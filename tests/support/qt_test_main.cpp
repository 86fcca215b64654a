// The entry of the tests that need nothing of a QApplication but that it exists.
#include "qt_test_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    return test_support::RunQtTests<QApplication>(argc, argv);
}
