// The experiment on the bench and the answer sheet.
#include "experiment.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "audio/service_thread.h"
#include "audio/tone.h"
#include "instruments/level_meter.h"
#include "instruments/oscilloscope.h"
#include "mainUnit.h"
#include "model/answer.h"
#include "model/experiment.h"
#include "platform/sound_device.h"

int32_t DragStartX = 0;
int32_t RayX = 0;
int32_t RayXPrev = 0;
TXorCanvas::PenMode SavedPenMode = TXorCanvas::pmCopy;
QString DecimalSeparator = QStringLiteral(",");
ServiceThreadPtr (*MakeServiceThread)() = [] { return CreateServiceThread(); };

namespace {

// Bench geometry of the rays.
constexpr int32_t kRayTopY = 100;
constexpr int32_t kRayBottomY = 345;
constexpr int32_t kMicMiddle = 33;
const QColor kRayColor(255, 0, 0);

// The character a key press types, as the answer fields' rule sees it, or none for keys that
// type nothing (Delete, arrows, Home, End, Tab, modifiers): those pass untouched. The clipboard
// shortcuts count as the control characters they make in a classic edit field, so the rule
// refuses them.
std::optional<QChar> TypedCharacter(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy))
        return QChar(0x03);
    if (key.matches(QKeySequence::Paste))
        return QChar(0x16);
    if (key.matches(QKeySequence::Cut))
        return QChar(0x18);
    switch (key.key()) {
        case Qt::Key_Backspace:
            return QChar(0x08);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(0x0D);
        case Qt::Key_Escape:
            return QChar(0x1B);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    const QString text = key.text();
    if (text.size() == 1)
        return text.at(0);
    // Control with a letter types a control character even where the platform gives no text.
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A &&
        key.key() <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(key.key() - Qt::Key_A + 1));
    }
    return std::nullopt;
}

void ApplyAnswerKeyRule(const QLineEdit* field, QChar& key) {
    const QString text = field->text();
    const std::u16string_view current(reinterpret_cast<const char16_t*>(text.utf16()),
                                      static_cast<size_t>(text.size()));
    key = QChar(AnswerKeyRule(current, key.unicode()));
}

using KeyPressHandler = void (TForm1::*)(QObject*, QChar&);

// Runs a field's key handler on every key press that types a character, before the field sees
// it: a null result drops the key, a changed one is typed in place of the key's own.
class AnswerKeyFilter : public QObject {
  public:
    explicit AnswerKeyFilter(TForm1* form) : QObject(form), Form(form) {}

    void watch(QLineEdit* field, KeyPressHandler handler) {
        Fields[Count] = field;
        Handlers[Count] = handler;
        ++Count;
        field->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) {
            return false;
        }
        for (int i = 0; i < Count; ++i) {
            if (Fields[i] != watched)
                continue;
            return event->type() == QEvent::KeyPress
                       ? filterKey(Fields[i], Handlers[i], static_cast<QKeyEvent*>(event))
                       : filterCommit(Fields[i], Handlers[i],
                                      static_cast<QInputMethodEvent*>(event));
        }
        return false;
    }

  private:
    // Both return true when the event is dropped.
    bool filterKey(QLineEdit* field, KeyPressHandler handler, const QKeyEvent* key) {
        const std::optional<QChar> typed = TypedCharacter(*key);
        if (!typed)
            return false;
        QChar result = *typed;
        (Form->*handler)(field, result);
        if (result.isNull())
            return true;
        if (result == *typed)
            return false;
        field->insert(QString(result));
        return true;
    }

    // Text an input method commits is typed character by character through the same rule.
    bool filterCommit(QLineEdit* field, KeyPressHandler handler, const QInputMethodEvent* im) {
        if (im->commitString().isEmpty() || !im->preeditString().isEmpty())
            return false;
        for (const QChar typed : im->commitString()) {
            QChar result = typed;
            (Form->*handler)(field, result);
            if (!result.isNull() && result != QChar(0x08))
                field->insert(QString(result));
        }
        return true;
    }

    TForm1* Form;
    QLineEdit* Fields[4] = {};
    KeyPressHandler Handlers[4] = {};
    int Count = 0;
};

void DrawRayPair(TXorCanvas* canvas, int32_t x) {
    canvas->moveTo(LeftSourceX, kRayTopY);
    canvas->lineTo(x, kRayBottomY);
    canvas->moveTo(RightSourceX, kRayTopY);
    canvas->lineTo(x, kRayBottomY);
}

void SetRayPen(TXorCanvas* canvas) {
    canvas->setPenColor(kRayColor);
    canvas->setPenWidth(2);
}

// The rays of a drag are drawn in not-XOR mode from the press to the release; the pen mode
// tells whether this drag has begun its rays.
bool RaysStarted(const TXorCanvas* canvas) {
    return canvas->penMode() == TXorCanvas::pmNotXor;
}

// Press steps 3 to 6: the not-XOR pen and a first pair of rays at the microphone's middle.
void StartRays(TXorCanvas* canvas, int32_t micLeft) {
    // A second press during the drag keeps the mode saved before the drag.
    if (!RaysStarted(canvas))
        SavedPenMode = canvas->penMode();
    canvas->setPenMode(TXorCanvas::pmNotXor);
    RayX = micLeft + kMicMiddle;
    RayXPrev = RayX;
    SetRayPen(canvas);
    DrawRayPair(canvas, RayXPrev);
}

// Takes away whatever rays the canvas still shows and puts the saved pen mode back.
void EndRays(TXorCanvas* canvas) {
    canvas->clear();
    if (RaysStarted(canvas))
        canvas->setPenMode(SavedPenMode);
}

}  // namespace

// ---- The generator's front panel ----

void TForm1::Button8Click(QObject* /*Sender*/) {
    if (ExperimentState.GeneratorOn == 0) {
        ExperimentState.GeneratorOn = 1;
        Button8->setText(QStringLiteral("выкл"));
        if (!PlaybackDeviceAvailable()) {
            QMessageBox box(QMessageBox::NoIcon, windowTitle(),
                            QStringLiteral("Ошибка аудиоустройства"), QMessageBox::Ok, this);
            box.exec();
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
            // The system would make no thread: say so and stay on without sound, rather than
            // let the error end the program with the display mode still switched.
            QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(error.what()));
            return;
        }
        urov();
        Graf();
    } else {
        ExperimentState.GeneratorOn = 0;
        urov();
        Button8->setText(QStringLiteral("вкл"));
        if (ServiceThread)
            ServiceThread->Terminate();
        Graf();
        // A drag goes on silently from here: its rays go now rather than stay frozen.
        if (ExperimentState.Dragging == 1)
            EndRays(GroupBox3Canvas);
    }
}

namespace {

void SelectFrequency(TForm1& form, size_t row) {
    ExperimentState.Frequency = FrequencyTable[row].Frequency;
    form.Lbl_ton->setText(QString::number(ExperimentState.Frequency) + QStringLiteral(" Гц"));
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

// ---- Microphone reading and the instruments ----

void TForm1::reson() {
    const InterferenceReading r =
        EvaluateInterference(Img_polz->x(), ExperimentState.WaveLengthCm, ExperimentState.Level);
    Ed_a->setText(QString::number(r.LeftPathCm));
    Ed_b->setText(QString::number(r.RightPathCm));
    Ed_v->setText(r.MaximumNumber ? QString::number(*r.MaximumNumber) : QString());
    LeftTone.setAmplitude(r.ChannelAmplitude);
    RightTone.setAmplitude(r.ChannelAmplitude);
    Lbl_lev->setText(QString::number(r.ChannelAmplitude));
}

void TForm1::Graf() {
    DrawOscilloscope(Img_graf->bitmap(), ExperimentState.GeneratorOn, ExperimentState.Frequency);
}

void TForm1::urov() {
    // Built off-screen and copied in one step, so the meter never shows half drawn.
    const QImage meter = MakeLevelMeter(ExperimentState.GeneratorOn, LeftTone.amplitude());
    QPainter painter(&Img_ur->bitmap());
    painter.drawImage(0, 0, meter);
}

// ---- The microphone slider and its sound rays ----

void TForm1::Img_polzMouseDown(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                               Qt::KeyboardModifiers /*Shift*/, int X, int /*Y*/) {
    ExperimentState.Dragging = 1;
    DragStartX = X;
    if (ExperimentState.GeneratorOn != 1)
        return;
    StartRays(GroupBox3Canvas, Img_polz->x());
}

void TForm1::Img_polzMouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int X,
                               int /*Y*/) {
    if (ExperimentState.Dragging != 1)
        return;
    int32_t left = Img_polz->x() + X - DragStartX;
    if (left > MicLeftMax)
        left = MicLeftMax;
    if (left < MicLeftMin)
        left = MicLeftMin;
    Img_polz->move(left, Img_polz->y());
    if (ExperimentState.GeneratorOn != 1)
        return;

    TXorCanvas* canvas = GroupBox3Canvas;
    // A drag begun with the generator off gets its rays once the generator is on.
    if (!RaysStarted(canvas))
        StartRays(canvas, left);
    SetRayPen(canvas);
    canvas->moveTo(LeftSourceX, kRayTopY);
    canvas->lineTo(RayXPrev, kRayBottomY);
    canvas->moveTo(LeftSourceX, kRayTopY);
    canvas->lineTo(RayX, kRayBottomY);
    canvas->moveTo(RightSourceX, kRayTopY);
    canvas->lineTo(RayXPrev, kRayBottomY);
    canvas->moveTo(RightSourceX, kRayTopY);
    canvas->lineTo(RayX, kRayBottomY);
    RayXPrev = RayX;
    RayX = left + kMicMiddle;
    reson();
    urov();
}

void TForm1::Img_polzMouseUp(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                             Qt::KeyboardModifiers /*Shift*/, int /*X*/, int /*Y*/) {
    ExperimentState.Dragging = 0;
    TXorCanvas* canvas = GroupBox3Canvas;
    if (ExperimentState.GeneratorOn == 1) {
        SetRayPen(canvas);
        DrawRayPair(canvas, RayXPrev);
        canvas->setPenMode(SavedPenMode);
    }
    // Nothing of the drag stays on the bench, whatever happened during it.
    EndRays(canvas);
}

// ---- The answer sheet ----

void TForm1::Ed_aKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_a, Key);
}
void TForm1::Ed_bKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_b, Key);
}
void TForm1::Ed_vKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_v, Key);
}
void TForm1::Ed_oKeyPress(QObject* /*Sender*/, QChar& Key) {
    ApplyAnswerKeyRule(Ed_o, Key);
}

void TForm1::Button6Click(QObject* /*Sender*/) {
    const double reference = ReferenceWaveLengthCm(ExperimentState.Frequency);
    if (Ed_o->text().isEmpty())
        return;
    QString caption = QString::number(reference, 'f', 2);
    caption.replace(QLatin1Char('.'), DecimalSeparator);
    Lbl_prov->setText(caption);
}

void TForm1::Button7Click(QObject* /*Sender*/) {
    Ed_a->setText(QString());
    Ed_b->setText(QString());
    Ed_v->setText(QString());
    Ed_o->setText(QString());
    Lbl_prov->setText(QString());
}

void TForm1::connectExperiment() {
    DecimalSeparator = QLocale::system().decimalPoint();

    const std::pair<QPushButton*, void (TForm1::*)(QObject*)> buttons[] = {
        {Button6, &TForm1::Button6Click},   {Button7, &TForm1::Button7Click},
        {Button8, &TForm1::Button8Click},   {Button9, &TForm1::Button9Click},
        {Button10, &TForm1::Button10Click}, {Button11, &TForm1::Button11Click},
        {Button12, &TForm1::Button12Click}, {Button13, &TForm1::Button13Click},
        {Button14, &TForm1::Button14Click}, {Button15, &TForm1::Button15Click},
        {Button16, &TForm1::Button16Click},
    };
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { (this->*handler)(button); });
    }

    connect(Img_polz, &TImage::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                Img_polzMouseDown(Img_polz, button, shift, x, y);
            });
    connect(Img_polz, &TImage::mouseMove, this, [this](Qt::KeyboardModifiers shift, int x, int y) {
        Img_polzMouseMove(Img_polz, shift, x, y);
    });
    connect(Img_polz, &TImage::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                Img_polzMouseUp(Img_polz, button, shift, x, y);
            });

    auto* keys = new AnswerKeyFilter(this);
    keys->watch(Ed_a, &TForm1::Ed_aKeyPress);
    keys->watch(Ed_b, &TForm1::Ed_bKeyPress);
    keys->watch(Ed_v, &TForm1::Ed_vKeyPress);
    keys->watch(Ed_o, &TForm1::Ed_oKeyPress);
}
