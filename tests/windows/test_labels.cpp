// The window as the packed Windows program draws it: its Qt, plugins and font engine from the
// packed folder (on PATH and QT_PLUGIN_PATH), under wine in the prefix with Arial. Every text
// fits its label, and the face is Arial itself, not another one taken in its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "labels_cut_off.h"
#include "mainUnit.h"

namespace {

void NoModeChange(uint16_t /*Width*/, uint16_t /*Height*/) {}

TEST(Labels, EveryTextFitsItsLabelInArial) {
    RequestScreenResolution = NoModeChange;
    TForm1 form;
    for (const QWidget* w : std::vector<const QWidget*>{form.Label9, form.Label13, form.Button5}) {
        EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), "Arial")
            << w->objectName().toStdString();
    }
    EXPECT_EQ(test_support::LabelsCutOff(form), std::vector<std::string>{});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
