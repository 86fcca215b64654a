// What a listening screen reader hears while the student works: value changes of the readings,
// the microphone's path lengths, the switch's state and the Check result, caught by an update
// handler in place of the platform's bridge.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueChangeEvent>
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "mainUnit.h"
#include "model/experiment.h"

namespace {

struct Heard {
    QObject* Object;
    QAccessible::Event Type;
    std::string Value;  // value changes only
    bool CheckedChanged;
};

std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}

void Listen(QAccessibleEvent* event) {
    Heard h{event->object(), event->type(), {}, false};
    if (event->type() == QAccessible::ValueChanged)
        h.Value =
            static_cast<QAccessibleValueChangeEvent*>(event)->value().toString().toStdString();
    if (event->type() == QAccessible::StateChanged)
        h.CheckedChanged =
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    HeardEvents().push_back(h);
}

void NoModeChange(uint16_t, uint16_t) {}

class ScreenReader : public ::testing::Test {
  protected:
    void SetUp() override {
        ExperimentState = ExperimentStateT{};
        RequestScreenResolution = NoModeChange;
        QAccessible::installUpdateHandler(Listen);
        // What a screen reader connecting to the bridge does.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Button2->click();
        HeardEvents().clear();
    }
    void TearDown() override {
        form.reset();
        QAccessible::installUpdateHandler(nullptr);
        ServiceThread.reset();
        ExperimentState = ExperimentStateT{};
    }

    // The values heard for one object, in order.
    std::vector<std::string> valuesOf(const QObject* object) {
        std::vector<std::string> values;
        for (const Heard& h : HeardEvents())
            if (h.Object == object && h.Type == QAccessible::ValueChanged)
                values.push_back(h.Value);
        return values;
    }
    QAccessibleInterface* accessible(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w);
    }
    void keyToMicrophone(Qt::Key key) { QTest::keyClick(form->Img_polz, key); }

    std::unique_ptr<TForm1> form;
};

using Names = std::vector<std::string>;

TEST_F(ScreenReader, TheReadingsAnnounceTheirChanges) {
    ExperimentState.GeneratorOn = 1;      // on without sound: the microphone reads
    form->Button13Click(form->Button13);  // 800 Hz: wavelength 41
    form->Img_polz->move(486, 345);
    keyToMicrophone(Qt::Key_Right);  // to 487, the middle maximum
    EXPECT_EQ(valuesOf(form->Ed_a), Names{"472"});
    EXPECT_EQ(valuesOf(form->Ed_b), Names{"472"});
    EXPECT_EQ(valuesOf(form->Ed_v), Names{"0"});
    EXPECT_EQ(valuesOf(form->Lbl_lev), Names{"2000"});
    EXPECT_EQ(valuesOf(form->Img_polz), Names{"472 см, 472 см"});

    // A move that changes no reading says nothing again; one off the maximum says what changed.
    HeardEvents().clear();
    form->reson();
    EXPECT_TRUE(valuesOf(form->Ed_a).empty());
    EXPECT_TRUE(valuesOf(form->Lbl_lev).empty());
    QTest::keyClick(form->Img_polz, Qt::Key_Right, Qt::ShiftModifier);  // to 497
    const InterferenceReading off = EvaluateInterference(497, 41, 1000);
    ASSERT_FALSE(off.MaximumNumber);
    const std::string a = std::to_string(off.LeftPathCm), b = std::to_string(off.RightPathCm);
    EXPECT_EQ(valuesOf(form->Ed_a), Names{a});
    EXPECT_EQ(valuesOf(form->Ed_b), Names{b});
    EXPECT_EQ(valuesOf(form->Ed_v), Names{""});
    EXPECT_EQ(valuesOf(form->Lbl_lev), Names{"1000"});
    EXPECT_EQ(valuesOf(form->Img_polz), Names{a + " см, " + b + " см"});

    // The level buttons change the level label.
    HeardEvents().clear();
    form->Button16->click();
    EXPECT_EQ(valuesOf(form->Lbl_lev), Names{"4000"});
}

TEST_F(ScreenReader, TheMicrophoneIsASliderValuedByItsPathLengths) {
    QAccessibleInterface* mic = accessible(form->Img_polz);
    ASSERT_NE(mic, nullptr);
    EXPECT_EQ(mic->role(), QAccessible::Slider);
    EXPECT_EQ(mic->text(QAccessible::Name).toStdString(), "Микрофон");
    EXPECT_EQ(mic->text(QAccessible::Value).toStdString(), "246 см, 828 см");
    EXPECT_TRUE(mic->state().focusable);
    QAccessibleValueInterface* value = mic->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 100);
    EXPECT_EQ(value->minimumValue().toInt(), 100);
    EXPECT_EQ(value->maximumValue().toInt(), 809);
    // With the generator off the microphone still tells where it stands.
    keyToMicrophone(Qt::Key_End);
    EXPECT_EQ(mic->text(QAccessible::Value).toStdString(), "766 см, 258 см");
    EXPECT_EQ(value->currentValue().toInt(), 809);
    EXPECT_EQ(valuesOf(form->Img_polz), Names{"766 см, 258 см"});
    EXPECT_TRUE(form->Ed_a->text().isEmpty()) << "the sheet is not written with the generator off";
}

TEST_F(ScreenReader, TheSwitchReportsOnAndOffAsACheckableButton) {
    QAccessibleInterface* button = accessible(form->Button8);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), "Генератор");
    EXPECT_TRUE(button->state().checkable);
    EXPECT_FALSE(button->state().checked);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));

    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        HeardEvents().clear();
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(ExperimentState.GeneratorOn, on ? 1 : 0);
        EXPECT_EQ(button->state().checked, on);
        int stateChanges = 0;
        for (const Heard& h : HeardEvents())
            stateChanges += h.Object == form->Button8 && h.Type == QAccessible::StateChanged &&
                            h.CheckedChanged;
        EXPECT_EQ(stateChanges, 1);
    }
    EXPECT_FALSE(qobject_cast<QPushButton*>(form->Button8)->isCheckable())
        << "the switch keeps the look of a plain button";
}

TEST_F(ScreenReader, TheCheckResultIsAnnouncedEachTime) {
    const std::string shown =
        QString("82,50").replace(",", QLocale::system().decimalPoint()).toStdString();
    form->Button6->click();
    EXPECT_TRUE(valuesOf(form->Lbl_prov).empty()) << "nothing shown, nothing said";
    form->Ed_o->setText("83");
    form->Button6->click();
    form->Button6->click();
    EXPECT_EQ(valuesOf(form->Lbl_prov), (Names{shown, shown}));
}

}  // namespace
