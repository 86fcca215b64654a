// The program's command line and its start without a display, as a user meets them in a
// terminal: status, standard output and standard error.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

#include "silent_x_server.h"

namespace {

// The defaults stand for a program that never started or had to be killed: Status stays -1, which
// no test here accepts, while Crashed stays false, so Crashed alone does not prove a normal end.
struct Outcome {
    int Status = -1;
    bool Crashed = false;
    std::string Out;
    std::string Err;
};

// Runs the program with `arguments`; `environment` holds NAME=VALUE to set and NAME to unset.
Outcome RunProgram(const QStringList& arguments, const std::vector<std::string>& environment = {}) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A start that got past the command line must not reach a real desktop.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Applied after the offscreen default, so an entry can replace that platform
    // ("QT_QPA_PLATFORM=xcb") or take it away ("QT_QPA_PLATFORM").
    for (const std::string& entry : environment) {
        const QString item = QString::fromStdString(entry);
        // The first '=' divides name from value: "DISPLAY=" gives index 7 and sets an empty value,
        // while "DISPLAY" gives -1 and removes the variable.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals < 0) {
            env.remove(item);
        } else {
            env.insert(item.left(equals), item.mid(equals + 1));
        }
    }
    program.setProcessEnvironment(env);
    // The arguments go as a list with no shell between, so an empty string reaches the program as
    // an argument of its own.
    program.start(QStringLiteral(SOUND_INTERFERENCE_PROGRAM), arguments);
    Outcome outcome;
    if (!program.waitForStarted(30000)) {
        return outcome;
    }
    if (!program.waitForFinished(30000)) {
        // The second wait lets the killed process end before QProcess is destroyed. Its output is
        // dropped, and the marker in Err, having no newline, also fails OneLine.
        program.kill();
        program.waitForFinished(5000);
        outcome.Err = "(still running)";
        return outcome;
    }
    // An exit code means something only after a normal exit, so the two are kept apart.
    outcome.Crashed = program.exitStatus() != QProcess::NormalExit;
    outcome.Status = program.exitCode();
    outcome.Out = program.readAllStandardOutput().toStdString();
    outcome.Err = program.readAllStandardError().toStdString();
    return outcome;
}

// True when the first newline is also the last character: "a\n" passes (1 == 2 - 1), "a" and
// "a\nb\n" do not. Without the empty check, size() - 1 would wrap round to npos and match the
// failed find.
bool OneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    const struct {
        QStringList Arguments;
        std::string Starts;
    } cases[] = {
        {{"--help"}, "Usage: sound-interference [options]\n"},
        {{"-h"}, "Usage: sound-interference [options]\n"},
        {{"--version"}, "sound-interference " SOUND_INTERFERENCE_VERSION "\n"},
        {{"-v"}, "sound-interference " SOUND_INTERFERENCE_VERSION "\n"},
        // Neither needs a display.
        {{"--help", "-v"}, "Usage: sound-interference [options]\n"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Arguments.join(' ').toStdString());
        // QT_QPA_PLATFORM is unset too, or the offscreen default would give the program a platform
        // to start on.
        const Outcome run =
            RunProgram(t.Arguments, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        EXPECT_EQ(run.Status, 0);
        // Only the beginning is compared; substr shortens itself to a smaller output, which then
        // fails as a mismatch instead of throwing.
        EXPECT_EQ(run.Out.substr(0, t.Starts.size()), t.Starts);
        EXPECT_EQ(run.Err, "");
    }
    const Outcome help = RunProgram({"--help"});
    EXPECT_NE(help.Out.find("--version"), std::string::npos) << help.Out;
    // Qt's own options are not offered: the program does not take them.
    EXPECT_EQ(help.Out.find("-style"), std::string::npos) << help.Out;
    EXPECT_EQ(help.Out.find("--help-all"), std::string::npos) << help.Out;
}

TEST(CommandLine, AnyOtherArgumentIsAnErrorOfOneLine) {
    // A valid option does not excuse a stray argument beside it, "--" turns "--help" into a plain
    // argument, and language codes are case-sensitive: "DE" fails though "de" is offered.
    const QStringList cases[] = {
        {"-reverse"},
        {"-style", "fusion"},
        {"-style=fusion"},
        {"--style", "fusion"},
        {"-qwindowtitle", "X"},
        {"-platform", "offscreen"},
        {"-stylesheet", "x.qss"},
        {"--nograb"},
        {"--bogus"},
        {"-x"},
        {"file.txt"},
        {"--help", "extra"},
        {"--", "--help"},
        {""},
        // A language the program does not come in, none, or two.
        {"--language", "xx"},
        {"--language", "DE"},
        {"--language"},
        {"--language="},
        {"--language", "de", "--language", "fr"},
    };
    for (const QStringList& arguments : cases) {
        // Quotes each argument, so {"-style", "fusion"} is traced as '-style' 'fusion' and the
        // empty argument shows as ''.
        SCOPED_TRACE(
            (QStringLiteral("'") + arguments.join(QStringLiteral("' '")) + QLatin1Char('\''))
                .toStdString());
        const Outcome run = RunProgram(arguments);
        // Status 2 marks a bad command line, as against 1 for a missing display. If an argument
        // were wrongly accepted, the program would start offscreen and, if it kept running, come
        // back after 30 seconds with -1.
        EXPECT_EQ(run.Status, 2);
        EXPECT_FALSE(run.Crashed);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(OneLine(run.Err)) << run.Err;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(run.Err.rfind("sound-interference: ", 0), 0u) << run.Err;
    }
}

TEST(CommandLine, AnUnknownLanguageIsNamedWithTheLanguagesThereAre) {
    const Outcome run = RunProgram({"--language", "xx"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("'xx'"), std::string::npos) << run.Err;
    // The list is matched as one string, so a language added or moved within it has to be changed
    // here too.
    EXPECT_NE(run.Err.find("ru, de, en, es, fr, kk, uk"), std::string::npos) << run.Err;
    const Outcome help = RunProgram({"--help"});
    EXPECT_NE(help.Out.find("--language <LANGUAGE>"), std::string::npos) << help.Out;
}

TEST(NoDisplay, OneLineAndStatusOne) {
    // Lives until the end of the test, since its socket must still be listening when the program
    // is pointed at it.
    SilentXServer silent;
    ASSERT_FALSE(silent.Display.empty()) << "no free display number for the silent server";
    const std::vector<std::string> unset{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // Each environment also deals with QT_QPA_PLATFORM, because the offscreen default would need
    // no display at all. Display 4699 cannot be the silent server's, whose numbers start at 10000.
    const struct {
        const char* What;
        std::vector<std::string> Environment;
    } cases[] = {
        {"DISPLAY unset", unset},
        {"DISPLAY empty", {"DISPLAY=", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
        {"no server there", {"DISPLAY=:4699", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
        {"a server that does not answer",
         {"DISPLAY=" + silent.Display, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
        {"X chosen, none there", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"}},
        {"no compositor there",
         {"DISPLAY", "WAYLAND_DISPLAY=wayland-4699", "XDG_RUNTIME_DIR=/nonexistent",
          "QT_QPA_PLATFORM"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.What);
        // RunProgram's time limit also bounds the silent server's case: a program that hung there
        // would be killed and fail on Status -1.
        const Outcome run = RunProgram({}, t.Environment);
        EXPECT_EQ(run.Status, 1);
        EXPECT_FALSE(run.Crashed);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(OneLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find("no X11 or Wayland display to open"), std::string::npos) << run.Err;
    }
}

}  // namespace
