// The program entry: the command line, a display to open, then the laboratory window until it
// is closed.
#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "mainUnit.h"
#include "platform/display_mode.h"
#include "platform/display_mode_hold.h"
#include "platform/display_mode_probe.h"
#include "platform/sound_stream_name.h"
#include "platform/thread.h"
#include "platform_plugins.h"
#include "termination.h"
#include "termination_deadline.h"
#include "translations.h"

namespace {

constexpr char ProgramName[] = "sound-interference";
// The menu entry's name, and the icon's name in the desktop's theme.
constexpr char AppId[] = "org.example.SoundInterference";

// What the command line asks for: an end with this status, or the laboratory in a language (empty:
// the desktop's).
struct CommandLine {
    std::optional<int> Done;
    QString Language;
};

// --help and --version answer on stdout and end the program; --language CODE chooses one of the
// program's languages; anything else is an error, status 2. Qt's own options (-style, -reverse,
// ...) are errors too: the window's look is fixed.
CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A school physics lab on the interference of sound waves."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QStringList languages = ProgramLanguages();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Show the laboratory in LANGUAGE (%1) instead of the desktop's language.")
            .arg(languages.join(QStringLiteral(", "))),
        QStringLiteral("LANGUAGE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    } else if (parser.values(language).size() > 1) {
        error = QStringLiteral("The language is given more than once.");
    } else if (parser.isSet(language) && !languages.contains(parser.value(language))) {
        error = QStringLiteral("Unknown language '%1': the laboratory comes in %2.")
                    .arg(parser.value(language), languages.join(QStringLiteral(", ")));
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s See '%s --help'.\n", ProgramName,
                     qPrintable(error.simplified()), ProgramName);
        return {2, {}};
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know our name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QLatin1String(ProgramName));
        std::fputs(qPrintable(text), stdout);
        return {0, {}};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ProgramName, SOUND_INTERFERENCE_VERSION);
        return {0, {}};
    }
    return {std::nullopt, parser.value(language)};
}

// Asked before the toolkit starts: without a display it aborts, and on a server that does not
// answer it waits for ever.
bool HasDisplayToOpen() {
    std::string why;
    if (DisplayToOpen(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(), QtHasPlatformPlugin,
                      why)) {
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", ProgramName, why.c_str());
    return false;
}

// The translators for the language the command line asks for, or else the desktop's.
void InstallChosenLanguage(QCoreApplication& app, const QString& language) {
    if (language.isEmpty()) {
        InstallTranslations(app);
    } else {
        InstallLanguage(app, language);
    }
}

// The desktop's sound settings list the tone by the program's name as the window's title shows
// it, in the running language, without the authors after it, and by its icon. Given to the sound
// output while the process has one thread: the toolkit starts others with the application, so
// the title is translated on an application object of its own first.
void NameTheTone(int argc, char** argv, const QString& language) {
    QCoreApplication early(argc, argv);
    InstallChosenLanguage(early, language);
    const QString title = QCoreApplication::translate(
        "TForm1Layout",
        "Интерференция звуковых волн  (авторский коллектив разработчиков программы)");
    const QString name =
        QString(title).remove(QRegularExpression(QStringLiteral("\\s*\\(.*\\)\\s*$")));
    NameSoundStreams((name.isEmpty() ? title : name).toStdString(), AppId);
}

DisplayModeHold* Hold = nullptr;

// At the window's end the display goes back through the record on the X display, which knows
// the size from before the first of several programs, or before one that was killed.
void GiveBackThroughHold(uint16_t /*Width*/, uint16_t /*Height*/) {
    Hold->Leave();
}

int RunLaboratory() {
    // Lets the desktop match the window to its menu entry (taskbar, Alt+Tab, Wayland app id).
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    QApplication::setWindowIcon(ProgramIcon());
    std::optional<DisplayModeHold> hold;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        hold.emplace(LaboratoryScreenSize());
    }
    // Outlives the window: the window's end is what may hang.
    std::optional<EndDeadline> deadline;
    TerminationWatch watch;
    TForm1 form;
    Form1 = &form;
    if (hold && hold->Holding()) {
        SavedScreenWidth = hold->SizeToGiveBack().Width;
        SavedScreenHeight = hold->SizeToGiveBack().Height;
        Hold = &*hold;
        RequestScreenResolution = GiveBackThroughHold;
    }
    // Gives the display back as the window's end would, from the deadline's thread.
    deadline.emplace([request = RequestScreenResolution, width = SavedScreenWidth,
                      height = SavedScreenHeight] { request(width, height); });
    watch.setWindow(&form);
    form.showCentred();
    const int status = QApplication::exec();
    // The window has closed: the rest of the end must not hang.
    EndDeadline::Arm();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.Done) {
        return *command.Done;
    }
    if (!HasDisplayToOpen()) {
        return 1;
    }
    // Qt sees no argument of ours: its own options are not taken.
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    NameTheTone(qtArgc, qtArgv, command.Language);
    QApplication app(qtArgc, qtArgv);
    InstallChosenLanguage(app, command.Language);
    const int status = RunLaboratory();
    // The window is gone and the display given back. A generator thread stuck inside the sound
    // library must not hold the process, nor meet the exit handlers of the libraries it is in.
    if (ThreadsAbandoned()) {
        std::_Exit(status);
    }
    return status;
}
