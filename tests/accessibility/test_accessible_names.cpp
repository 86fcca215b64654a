// The controls whose captions say little ("1" to "4", "вкл", the microphone picture) carry
// names and descriptions that a screen reader announces instead.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "announced_controls.h"
#include "mainUnit.h"
#include "qt_test_main.h"

namespace {

using test_support::AnnouncedControl;

void NoModeChange(uint16_t, uint16_t) {}

// The accessible object of a widget as a screen reader reaches it: walking down the tree from
// the window, not asking for the widget directly.
QAccessibleInterface* FindInTree(QAccessibleInterface* node, const QObject* target) {
    if (node == nullptr) {
        return nullptr;
    }
    if (node->object() == target) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = FindInTree(node->child(i), target)) {
            return found;
        }
    }
    return nullptr;
}

class AccessibleNames : public ::testing::TestWithParam<AnnouncedControl> {
  protected:
    void SetUp() override {
        RequestScreenResolution = NoModeChange;
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The student reaches these controls on the experiment screen.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        ASSERT_TRUE(form->P3->isVisible());
    }
    void TearDown() override { form.reset(); }

    QWidget* Control(const char* name) const {
        return form->findChild<QWidget*>(QString::fromUtf8(name));
    }

    std::unique_ptr<TForm1> form;
};

TEST_P(AccessibleNames, ScreenReaderAnnouncesWhatTheControlDoes) {
    const AnnouncedControl& control = GetParam();
    QWidget* widget = Control(control.object);
    ASSERT_NE(widget, nullptr) << control.object << " is not in the window";

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* item = FindInTree(window, widget);
    ASSERT_NE(item, nullptr) << control.object << " is not reachable from the window";

    // Compared as UTF-8; the message repeats the text so that a mismatch reads plainly. A
    // control labelled by a caption is known by the caption, as a screen reader tells it.
    QAccessibleInterface* named = item;
    const auto labels = item->relations(QAccessible::Label);
    if (!labels.isEmpty())
        named = labels.first().first;
    const std::string name = named->text(QAccessible::Name).toStdString();
    const std::string description = item->text(QAccessible::Description).toStdString();
    EXPECT_EQ(name, control.name) << control.object << " is announced as \"" << name << '"';
    EXPECT_EQ(description, control.description)
        << control.object << " is described as \"" << description << '"';
    EXPECT_FALSE(item->state().invisible) << control.object << " is hidden on the bench";
    // The role tells the listener what the control does: a button is pressed, a choice is
    // selected, a slider moved, a field typed into.
    EXPECT_EQ(item->role(), control.role) << control.object;
}

INSTANTIATE_TEST_SUITE_P(Bench, AccessibleNames,
                         ::testing::ValuesIn(test_support::kAnnouncedControls),
                         [](const ::testing::TestParamInfo<AnnouncedControl>& info) {
                             return std::string(info.param.object);
                         });

}  // namespace

int main(int argc, char** argv) {
    // The switch goes on against ALSA's null device, in a home of its own, so no sound is made
    // and no user's sound server is asked.
    char home[] = "/tmp/accessibility-tests.XXXXXX";
    if (mkdtemp(home) == nullptr) {
        return 2;
    }
    const std::string runtime = std::string(home) + "/runtime";
    mkdir(runtime.c_str(), 0700);
    std::FILE* asoundrc = std::fopen((std::string(home) + "/.asoundrc").c_str(), "w");
    if (asoundrc == nullptr) {
        return 2;
    }
    std::fputs("pcm.!default { type null }\n", asoundrc);
    std::fclose(asoundrc);
    setenv("HOME", home, 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const int status = test_support::RunQtTests<QApplication>(argc, argv);
    std::filesystem::remove_all(home);
    return status;
}
