// The laboratory's main window: three screens over a row of five buttons.
#pragma once

#include <QIcon>
#include <QObject>
#include <QWidget>
#include <cstdint>

#include "ui_mainUnit.h"
#include "widgets.h"

#include "audio/generator.h"
#include "platform/display_mode.h"

class TForm1 : public QWidget, public Ui::TForm1Layout {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Start-up, screens, calculator and closing (mainUnit.cpp).
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);

    // The generator's front panel and its instruments (experiment_generator.cpp).
    void Button8Click(QObject* Sender);
    void Button9Click(QObject* Sender);
    void Button10Click(QObject* Sender);
    void Button11Click(QObject* Sender);
    void Button12Click(QObject* Sender);
    void Button13Click(QObject* Sender);
    void Button14Click(QObject* Sender);
    void Button15Click(QObject* Sender);
    void Button16Click(QObject* Sender);
    void Graf();
    void urov();

    // The microphone slider, its rays and its reading (experiment_bench.cpp).
    void reson();
    void Img_polzMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    void Img_polzMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Img_polzMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);

    // The answer sheet (experiment_answers.cpp).
    void Button6Click(QObject* Sender);
    void Button7Click(QObject* Sender);
    void Ed_aKeyPress(QObject* Sender, QChar& Key);
    void Ed_bKeyPress(QObject* Sender, QChar& Key);
    void Ed_vKeyPress(QObject* Sender, QChar& Key);
    void Ed_oKeyPress(QObject* Sender, QChar& Key);

    // Wire the experiment screen's events; the constructor calls them last.
    void connectGeneratorPanel();
    void connectBench();
    void connectAnswerSheet();

    // Shows the window centred on the screen in the mode now in force.
    void showCentred();
};

// The display mode the window is laid out for: 1024 x 768 at a device pixel ratio of 1, as many
// of the window's own pixels at another (2048 x 1536 at 2), so that it fits the screen it asks
// for.
ScreenSize LaboratoryScreenSize();

// The program's icon.
QIcon ProgramIcon();

// "400 Гц": the frequency as Lbl_ton shows it.
QString FrequencyCaption(int32_t frequency);

// The window; set by the program entry.
extern TForm1* Form1;
// The primary screen's size when the window was created (low 16 bits).
extern uint16_t SavedScreenWidth;
extern uint16_t SavedScreenHeight;
// The generator thread; null until the generator is first switched on.
extern ServiceThreadPtr ServiceThread;

// Where the window sends its display-mode requests. By default it asks the X server and does
// nothing on other platforms; tests put their own here.
using ScreenResolutionRequest = void (*)(uint16_t Width, uint16_t Height);
extern ScreenResolutionRequest RequestScreenResolution;
