// The web program's own measure of its texts, for the tests: every text of every window shown,
// against its place, as tests/support/texts_out_of_place.h measures them on the desktop, here
// with the faces and the Qt that the browser runs. The page's tests call it by its name.
#include <emscripten.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>
#include <string>

#include "texts_out_of_place.h"

// A JSON array of the findings, empty when every text is in its place.
extern "C" EMSCRIPTEN_KEEPALIVE const char* si_texts_out_of_place() {
    static std::string found;
    QJsonArray all;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const std::string& finding : test_support::TextsOutOfPlace(*window))
            all.append(QString::fromStdString(finding));
    }
    found = QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString();
    return found.c_str();
}
