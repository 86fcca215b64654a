// Start-up, the three screens, the calculator and closing.
#include "mainUnit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QString>
#include <algorithm>
#include <cmath>

#include "experiment_accessible.h"
#include "fixed_layout.h"
#include "instruments/random.h"
#include "message_box.h"
#include "model/experiment.h"
#include "platform/display_mode.h"
#include "platform/launcher.h"
#include "procedure_reading.h"
#include "translations.h"
#include "window_look.h"

TForm1* Form1 = nullptr;
uint16_t SavedScreenWidth = 0;
uint16_t SavedScreenHeight = 0;
ServiceThreadPtr ServiceThread;

namespace {

// The platforms whose display the display-mode layer drives: an X server, or Windows.
bool OwnDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows");
}

// Only an X server or Windows takes a mode request; Wayland and the offscreen platform get none.
void RequestFromDisplay(uint16_t Width, uint16_t Height) {
    if (OwnDisplay()) {
        SetScreenResolution(Width, Height);
    }
}

// The screen size in pixels now. Right after a mode switch Qt has not yet heard of it, so on X
// the system is asked directly.
QSize ScreenPixels() {
    if (OwnDisplay()) {
        const ScreenSize size = CurrentScreenResolution();
        if (size.Width != 0 && size.Height != 0) {
            return QSize(size.Width, size.Height);
        }
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return QSize();
    }
    return screen->geometry().size() * screen->devicePixelRatio();
}

// The screen's size in the window's own units, in which it is placed: Qt's device-independent
// pixels, the screen's pixels over its device pixel ratio.
QSizeF ScreenInWindowUnits(const QWidget& window) {
    return QSizeF(ScreenPixels()) / window.devicePixelRatioF();
}

// The pictures for these screens and this edition: of twice the size where a screen has a device
// pixel ratio above 1, with the edition's own lettering (NAME_CODE) where it is not Russian. Each
// is read when first shown.
void ChoosePictures(TForm1& form) {
    const bool sharp = qGuiApp->devicePixelRatio() > 1.0;
    const QString language = InstalledLanguage();
    const bool lettered = language != QLatin1String("ru");
    if (!sharp && !lettered)
        return;
    const struct {
        TImage* Image;
        const char* Name;
        const char* Type;
        bool Lettered;
    } pictures[] = {
        {form.Image1, "title", ".png", true},      {form.Image2, "waves", ".png", false},
        {form.Img_din, "speaker", ".jpg", false},  {form.Image4, "speaker", ".jpg", false},
        {form.Img_gen, "generator", ".jpg", true}, {form.Img_polz, "microphone", ".gif", false},
    };
    for (const auto& p : pictures) {
        if (!sharp && !p.Lettered)
            continue;
        QString file = QStringLiteral(":/") + QLatin1String(p.Name);
        if (lettered && p.Lettered)
            file += QLatin1Char('_') + language;
        if (sharp)
            file += QStringLiteral("@2x");
        p.Image->setPictureFile(file + QLatin1String(p.Type), sharp ? 2.0 : 1.0);
    }
}

}  // namespace

ScreenResolutionRequest RequestScreenResolution = RequestFromDisplay;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    InstallExperimentAccessibility();
    setupUi(this);
    // Before a screen reader first asks for the frame's accessible object.
    new ProcedureReading(GroupBox1, Label9, Label10);
    ApplyWindowLook(*this, *this);
    ChoosePictures(*this);
    setWindowIcon(ProgramIcon());
    new FixedLayout(*this, QSize(992, 669));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The title picture's frame takes the desktop's selection colour.
    Shape1->setPenColor(palette().color(QPalette::Active, QPalette::Highlight));
    // Labels that size themselves to their text keep the layout's size, which is their text's
    // size in Arial; where the substitute font or a translation runs wider they grow so nothing
    // is cut, also the lean of an italic last letter past its advance.
    for (QLabel* label : {Label1, Lbl_otv, Label7, Label8, Label13, Label5, Label6, Label12,
                          Label14, Label2, Label15}) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect text = metrics.boundingRect(QRect(0, 0, 4096, 256),
                                                Qt::AlignLeft | Qt::TextSingleLine, label->text());
        const int ink = label->text().isEmpty() ? 0 : metrics.boundingRect(label->text()).right() + 1;
        label->resize(std::max({label->width(), text.width(), ink}),
                      std::max(label->height(), text.height()));
    }
    FitCaptions(*Button8, {Button8->text(), tr("вкл"), tr("выкл")});

    // A screen shown by its button takes the student into it.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click(Button1);
        EnterScreen(*this, P2);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Button2Click(Button2);
        EnterScreen(*this, P3);
    });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
    connect(Button4, &QPushButton::clicked, this, [this] {
        Button4Click(Button4);
        EnterScreen(*this, P1);
    });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5); });
    // Alt+F4 closes like the title bar's button also where no window manager handles it.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    altF4->setContext(Qt::WindowShortcut);
    connect(altF4, &QShortcut::activated, this, [this] { close(); });

    FormCreate(this);
    connectGeneratorPanel();
    connectBench();
    connectAnswerSheet();
}

TForm1::~TForm1() {
    FormDestroy(this);
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    Randomize();
    P1->setVisible(true);
    P2->setVisible(false);
    P3->setVisible(false);
    Lbl_prov->setText(QString());
    Lbl_ton->setText(FrequencyCaption(ExperimentState.Frequency));
    const QSize screen = ScreenPixels();
    SavedScreenWidth = static_cast<uint16_t>(screen.width());
    SavedScreenHeight = static_cast<uint16_t>(screen.height());
    const ScreenSize mode = LaboratoryScreenSize();
    RequestScreenResolution(mode.Width, mode.Height);
}

void TForm1::FormDestroy(QObject* /*Sender*/) {
    ServiceThread.reset();
    RequestScreenResolution(SavedScreenWidth, SavedScreenHeight);
}

void TForm1::Button4Click(QObject* /*Sender*/) {
    P1->setVisible(true);
    P2->setVisible(false);
    P3->setVisible(false);
    Randomize();
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    P1->setVisible(false);
    P2->setVisible(true);
    P3->setVisible(false);
}

void TForm1::Button2Click(QObject* /*Sender*/) {
    P1->setVisible(false);
    P2->setVisible(false);
    P3->setVisible(true);
}

void TForm1::Button3Click(QObject* /*Sender*/) {
    // Where no calculator can be started, the student is told so rather than left waiting.
    if (!LaunchCalculator())
        ShowMessage(this, tr("Калькулятор не найден"));
}

void TForm1::Button5Click(QObject* /*Sender*/) {
    close();
}

QIcon ProgramIcon() {
    return QIcon(ReadPicture(QStringLiteral(":/icon48.png")));
}

QString FrequencyCaption(int32_t frequency) {
    return TForm1::tr("%1 Гц").arg(frequency);
}

void TForm1::showCentred() {
    // One unit throughout, the window's: at a scale factor of 2 the screen's pixels are halved.
    // A window larger than the screen keeps its top left corner on it.
    const auto centre = [this](QSizeF screen, QSize window) {
        move(static_cast<int>(std::max(0.0, (screen.width() - window.width()) / 2)),
             static_cast<int>(std::max(0.0, (screen.height() - window.height()) / 2)));
    };
    const QSizeF screen = ScreenInWindowUnits(*this);
    if (screen.isValid()) {
        centre(screen, size());
    }
    show();
    // Where the system knows the frame once the window is shown (Windows), the frame is centred.
    const QSize outer = frameGeometry().size();
    if (screen.isValid() && outer != size()) {
        centre(screen, outer);
    }
}

ScreenSize LaboratoryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // A ratio is a small positive number: the products stay far inside 16 bits.
    return {static_cast<uint16_t>(std::lround(1024 * ratio)),
            static_cast<uint16_t>(std::lround(768 * ratio))};
}
