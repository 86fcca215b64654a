// The bench: the microphone slider, its sound rays and the reading it takes.
#include "experiment_bench.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <optional>

#include "audio/tone.h"
#include "experiment_accessible.h"
#include "mainUnit.h"
#include "model/experiment.h"

int32_t DragStartX = 0;
int32_t RayX = 0;
int32_t RayXPrev = 0;
TXorCanvas::PenMode SavedPenMode = TXorCanvas::pmCopy;

namespace {

// Bench geometry of the rays.
constexpr int32_t kRayTopY = 100;
constexpr int32_t kRayBottomY = 345;
constexpr int32_t kMicMiddle = 33;
const QColor kRayColor(255, 0, 0);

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

// The microphone moved by keys while it has the focus, as a slider is: Left and Right, Down and
// Up by 1 px, with Shift or by Page Down and Page Up by 10 px, Home and End to the ends of the
// track. A run of keys is a drag: the first key presses,
// each key moves, and the keys resting for kKeysRestMs releases. Each key moves the microphone
// and then moves once more on the spot, so that the rays, which trail one move behind, meet it.
class MicrophoneKeys : public QObject {
  public:
    static constexpr int kKeysRestMs = 400;

    explicit MicrophoneKeys(TForm1* form) : QObject(form), Form(form) {
        Rest.setSingleShot(true);
        Rest.setInterval(kKeysRestMs);
        connect(&Rest, &QTimer::timeout, this, [this] { release(); });
        form->Img_polz->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            // The mouse takes the drag over; its own release ends it.
            Rest.stop();
            KeysDragging = false;
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<int32_t> target = Target(*key, Form->Img_polz->x());
        if (!target)
            return false;
        TImage* mic = Form->Img_polz;
        if (ExperimentState.Dragging != 1) {
            Form->Img_polzMouseDown(mic, Qt::NoButton, key->modifiers(), 0, 0);
            KeysDragging = true;
        }
        if (KeysDragging)
            Rest.start();
        const QString level = Form->Lbl_lev->text();
        // As a cursor moved by the distance, with the grab offset of the drag kept.
        Form->Img_polzMouseMove(mic, key->modifiers(), DragStartX + *target - mic->x(), 0);
        Form->Img_polzMouseMove(mic, key->modifiers(), DragStartX, 0);
        AnnounceMicrophoneStep(*Form, level);
        return true;
    }

  private:
    static std::optional<int32_t> Target(const QKeyEvent& key, int32_t left) {
        const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
        constexpr int32_t kSmallStep = 1;
        constexpr int32_t kLargeStep = 10;
        const int32_t step = mods == Qt::ShiftModifier ? kLargeStep : kSmallStep;
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
            return std::nullopt;
        switch (key.key()) {
            case Qt::Key_Left:
            case Qt::Key_Down:
                return left - step;
            case Qt::Key_Right:
            case Qt::Key_Up:
                return left + step;
            case Qt::Key_PageDown:
                return left - kLargeStep;
            case Qt::Key_PageUp:
                return left + kLargeStep;
            case Qt::Key_Home:
                return MicLeftMin;
            case Qt::Key_End:
                return MicLeftMax;
            default:
                return std::nullopt;
        }
    }

    void release() {
        if (!KeysDragging)
            return;
        KeysDragging = false;
        if (ExperimentState.Dragging == 1)
            Form->Img_polzMouseUp(Form->Img_polz, Qt::NoButton, Qt::NoModifier, 0, 0);
    }

    TForm1* Form;
    QTimer Rest;
    bool KeysDragging = false;
};

}  // namespace

void EndRays(TXorCanvas* canvas) {
    canvas->clear();
    if (RaysStarted(canvas))
        canvas->setPenMode(SavedPenMode);
}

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
    if (left != Img_polz->x())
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

void TForm1::connectBench() {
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
    new MicrophoneKeys(this);
}
