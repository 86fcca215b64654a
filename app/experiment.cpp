// The experiment on the bench and the answer sheet.
#include "mainUnit.h"

void TForm1::Button6Click(QObject* /*Sender*/) {}
void TForm1::Button7Click(QObject* /*Sender*/) {}
void TForm1::Button8Click(QObject* /*Sender*/) {}
void TForm1::Button9Click(QObject* /*Sender*/) {}
void TForm1::Button10Click(QObject* /*Sender*/) {}
void TForm1::Button11Click(QObject* /*Sender*/) {}
void TForm1::Button12Click(QObject* /*Sender*/) {}
void TForm1::Button13Click(QObject* /*Sender*/) {}
void TForm1::Button14Click(QObject* /*Sender*/) {}
void TForm1::Button15Click(QObject* /*Sender*/) {}
void TForm1::Button16Click(QObject* /*Sender*/) {}

void TForm1::reson() {}
void TForm1::Graf() {}
void TForm1::urov() {}

void TForm1::Img_polzMouseDown(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                               Qt::KeyboardModifiers /*Shift*/, int /*X*/, int /*Y*/) {}
void TForm1::Img_polzMouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                               int /*Y*/) {}
void TForm1::Img_polzMouseUp(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                             Qt::KeyboardModifiers /*Shift*/, int /*X*/, int /*Y*/) {}

void TForm1::Ed_aKeyPress(QObject* /*Sender*/, QChar& /*Key*/) {}
void TForm1::Ed_bKeyPress(QObject* /*Sender*/, QChar& /*Key*/) {}
void TForm1::Ed_vKeyPress(QObject* /*Sender*/, QChar& /*Key*/) {}
void TForm1::Ed_oKeyPress(QObject* /*Sender*/, QChar& /*Key*/) {}

void TForm1::connectExperiment() {}
