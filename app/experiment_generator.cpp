// The generator's front panel: the switch, the frequency and level buttons, and the two
// instruments they redraw.
#include "experiment_generator.h"

#include <QPainter>
#include <QPushButton>
#include <system_error>

#include "audio/tone.h"
#include "experiment_accessible.h"
#include "experiment_bench.h"
#include "instruments/level_meter.h"
#include "instruments/oscilloscope.h"
#include "mainUnit.h"
#include "message_box.h"
#include "model/experiment.h"
#include "platform/sound_device.h"

ServiceThreadPtr (*MakeServiceThread)() = [] { return CreateServiceThread(); };

namespace {

void SwitchOn(TForm1& form) {
    ExperimentState.GeneratorOn = 1;
    SetSwitchCaption(form, TForm1::tr("выкл"));
    if (!PlaybackDeviceAvailable()) {
        ShowMessage(&form, TForm1::tr("Ошибка аудиоустройства"));
        return;
    }
    // The earlier thread has ended before its channels' time is touched again.
    ServiceThread.reset();
    for (ToneChannel* channel : {&LeftTone, &RightTone}) {
        channel->setFrequency(ExperimentState.Frequency);
        channel->setWaveform(wfSine);
        channel->setAmplitude(ExperimentState.Level);
        channel->Time = 0.0;
    }
    try {
        ServiceThread = MakeServiceThread();
    } catch (const std::system_error& error) {
        // The system would make no thread: say so and stay on without sound, rather than let the
        // error end the program with the display mode still switched.
        ShowError(&form, QString::fromLocal8Bit(error.what()));
        return;
    }
    form.urov();
    form.Graf();
}

void SwitchOff(TForm1& form) {
    ExperimentState.GeneratorOn = 0;
    form.urov();
    SetSwitchCaption(form, TForm1::tr("вкл"));
    if (ServiceThread)
        ServiceThread->Terminate();
    form.Graf();
    // A drag goes on silently from here: its rays go now rather than stay frozen.
    if (ExperimentState.Dragging == 1)
        EndRays(form.GroupBox3Canvas);
}

void SelectFrequency(TForm1& form, size_t row) {
    ExperimentState.Frequency = FrequencyTable[row].Frequency;
    form.Lbl_ton->setText(FrequencyCaption(ExperimentState.Frequency));
    RightTone.setFrequency(ExperimentState.Frequency);
    LeftTone.setFrequency(ExperimentState.Frequency);
    ExperimentState.WaveLengthCm = FrequencyTable[row].WaveLengthCm;
    if (ExperimentState.GeneratorOn == 1)
        form.Graf();
}

void SelectLevel(TForm1& form, size_t row) {
    ExperimentState.Level = LevelTable[row];
    form.Lbl_lev->setText(QString::number(ExperimentState.Level));
    RightTone.setAmplitude(ExperimentState.Level);
    LeftTone.setAmplitude(ExperimentState.Level);
    form.urov();
}

}  // namespace

void TForm1::Button8Click(QObject* /*Sender*/) {
    if (ExperimentState.GeneratorOn == 0)
        SwitchOn(*this);
    else
        SwitchOff(*this);
}

void TForm1::Button12Click(QObject* /*Sender*/) {
    SelectFrequency(*this, 0);
}
void TForm1::Button11Click(QObject* /*Sender*/) {
    SelectFrequency(*this, 1);
}
void TForm1::Button13Click(QObject* /*Sender*/) {
    SelectFrequency(*this, 2);
}
void TForm1::Button14Click(QObject* /*Sender*/) {
    SelectFrequency(*this, 3);
}

void TForm1::Button9Click(QObject* /*Sender*/) {
    SelectLevel(*this, 0);
}
void TForm1::Button10Click(QObject* /*Sender*/) {
    SelectLevel(*this, 1);
}
void TForm1::Button15Click(QObject* /*Sender*/) {
    SelectLevel(*this, 2);
}
void TForm1::Button16Click(QObject* /*Sender*/) {
    SelectLevel(*this, 3);
}

void TForm1::Graf() {
    DrawOscilloscope(Img_graf->bitmap(), ExperimentState.GeneratorOn, ExperimentState.Frequency);
    TellOscilloscopeDrawn(*this);
}

void TForm1::urov() {
    // Built off-screen and copied in one step, so the meter never shows half drawn.
    const QImage meter = MakeLevelMeter(ExperimentState.GeneratorOn, LeftTone.amplitude());
    QPainter painter(&Img_ur->bitmap());
    painter.drawImage(0, 0, meter);
    TellLevelMeterDrawn(*this);
}

void TForm1::connectGeneratorPanel() {
    using Handler = void (TForm1::*)(QObject*);
    using Announcement = void (*)(const TForm1&);
    const struct {
        QPushButton* Button;
        Handler Click;
        // What a screen reader hears once the handler has run.
        Announcement Then;
    } buttons[] = {
        {Button8, &TForm1::Button8Click, AnnounceSwitch},
        {Button9, &TForm1::Button9Click, AnnounceLevel},
        {Button10, &TForm1::Button10Click, AnnounceLevel},
        {Button11, &TForm1::Button11Click, AnnounceFrequency},
        {Button12, &TForm1::Button12Click, AnnounceFrequency},
        {Button13, &TForm1::Button13Click, AnnounceFrequency},
        {Button14, &TForm1::Button14Click, AnnounceFrequency},
        {Button15, &TForm1::Button15Click, AnnounceLevel},
        {Button16, &TForm1::Button16Click, AnnounceLevel},
    };
    // Not a structured binding: the web edition's compiler cannot capture one.
    for (const auto& entry : buttons) {
        QPushButton* const button = entry.Button;
        const Handler click = entry.Click;
        const Announcement then = entry.Then;
        connect(button, &QPushButton::clicked, this, [this, button, click, then] {
            (this->*click)(button);
            then(*this);
        });
    }
}
