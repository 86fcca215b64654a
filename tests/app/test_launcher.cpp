// The calculator button: the first desktop calculator found on PATH, started detached.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "form_fixture.h"
#include "platform/launcher.h"
#include "platform/program_search.h"

namespace {

// A folder of fake programs and a PATH made of such folders for the test's duration.
class FakePrograms : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Root.isValid());
        // getenv returns null when the variable is unset, and a std::string must not be built from
        // null.
        const char* path = std::getenv("PATH");
        SavedPath = path ? path : "";
    }
    void TearDown() override {
        // The programs are detached, so they are no children to wait for; they are ended by the
        // pids they wrote down. A pid may be listed several times, because Starts() adds it on
        // each read of the marker file.
        for (pid_t pid : Started) {
            kill(pid, SIGKILL);
        }
        setenv("PATH", SavedPath.c_str(), 1);
    }

    // The result of mkdir is ignored, so asking for a name again gives the same folder.
    std::string Folder(const std::string& name) {
        const std::string folder = Root.filePath(QString::fromStdString(name)).toStdString();
        mkdir(folder.c_str(), 0755);
        return folder;
    }
    // A program that notes its name, parent and session, then stays running for a while.
    std::string Program(const std::string& folder, const std::string& name, int mode = 0755) {
        const std::string file = folder + "/" + name;
        // The script sets its own PATH because the test's PATH holds only fake folders, where cut
        // and sleep would not be found. Field 6 of /proc/PID/stat is the session id; the count by
        // spaces holds as long as the program's name has none. exec keeps the pid, so the $$ noted
        // is also that of the sleep. The temporary stream closes at the end of the statement, so
        // the script is complete before it can be started.
        std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                            << "echo \"" << name << " $$ $PPID $(cut -d' ' -f6 /proc/$$/stat)\" >> "
                            << Marker() << "\nexec sleep 30\n";
        // A new file from ofstream has no execute permission, so it is the mode given here that
        // makes it a program or, with 0644, not one.
        chmod(file.c_str(), static_cast<mode_t>(mode));
        return file;
    }
    // All programs of a test append to this one file. It does not exist until the first of them
    // runs, so its absence shows that nothing was started.
    std::string Marker() { return Root.filePath(QStringLiteral("started")).toStdString(); }

    // One marker line, in the order echo writes it: "kcalc 4321 1 4320" is name, pid, parent,
    // session.
    struct Start {
        std::string Name;
        pid_t Pid, Parent, Session;
    };
    // Waits up to 20 s for `count` programs to have started.
    std::vector<Start> Starts(size_t count) {
        std::vector<Start> starts;
        // 400 rounds of 50 ms. When the time runs out, what was found so far is returned, so
        // callers check the size before indexing.
        for (int i = 0; i < 400; ++i) {
            // Each round reads the file from its beginning; without this, earlier lines would be
            // counted again.
            starts.clear();
            std::ifstream in(Marker());
            std::string line;
            while (std::getline(in, line)) {
                std::istringstream fields(line);
                Start s;
                // A line with a field missing is skipped and gets another chance in the next
                // round.
                if (fields >> s.Name >> s.Pid >> s.Parent >> s.Session) {
                    starts.push_back(s);
                    Started.push_back(s.Pid);
                }
            }
            if (starts.size() >= count) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return starts;
    }

    QTemporaryDir Root;
    std::string SavedPath;
    std::vector<pid_t> Started;
};

using Launcher = FakePrograms;

TEST_F(Launcher, FindsTheFirstListedProgramThatIsAnExecutableFile) {
    const std::string a = Folder("a");
    const std::string b = Folder("b");
    const std::string c = Folder("c");
    Program(a, "xcalc");
    Program(b, "galculator");
    Program(c, "galculator");
    Program(a, "kcalc", 0644);                // not executable
    mkdir((b + "/mate-calc").c_str(), 0755);  // a folder, not a program
    const std::vector<std::string> list{"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                        "xcalc"};
    // In the first case gnome-calculator is nowhere, kcalc lacks the execute bit and mate-calc is
    // a folder, so galculator is taken, from b because b precedes c. The xcalc in a, first on
    // PATH, loses because it is last in the list.
    const struct {
        std::string Path;
        std::string Found;
    } cases[] = {
        {a + ":" + b + ":" + c, b + "/galculator"},  // the list's order wins over PATH's
        {c + ":" + b, c + "/galculator"},            // then PATH's order
        {a, a + "/xcalc"},
        {Folder("empty"), ""},
        {"", ""},
        {Root.filePath(QStringLiteral("missing")).toStdString(), ""},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(FindFirstProgram(list, t.Path), t.Found) << "PATH=" << t.Path;
    }
    EXPECT_EQ(CalculatorPrograms().front(), "gnome-calculator");
}

TEST_F(Launcher, TheCurrentFolderIsNeverSearched) {
    // Programs in the current folder and in a folder below it, reachable only by relative entries.
    const std::string a = Folder("a");
    Program(a, "xcalc");
    // This name leads the list below, so a search that looked in the current folder would return
    // it instead of xcalc.
    Program(Root.path().toStdString(), "gnome-calculator");
    Program(Folder("rel"), "gnome-calculator");
    // With a null buffer glibc allocates the result, which is why it is freed at the end. The
    // working folder belongs to the whole process and has to be put back for later tests.
    char* saved = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(Root.path().toLocal8Bit().constData()), 0);
    const std::vector<std::string> list{"gnome-calculator", "xcalc"};
    // An empty entry, as before, between or after colons, traditionally means the current folder.
    // "::" + a has two of them, and still only a is searched. The last case leads back to the root
    // folder by a relative way.
    const struct {
        std::string Path;
        std::string Found;
    } cases[] = {
        {"", ""},
        {":", ""},
        {"::" + a, a + "/xcalc"},
        {a + ":", a + "/xcalc"},
        {"rel", ""},
        {"./rel", ""},
        {".", ""},
        {"rel:" + a, a + "/xcalc"},
        {"../" + Root.path().section('/', -1).toStdString(), ""},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(FindFirstProgram(list, t.Path), t.Found) << "PATH=" << t.Path;
    }
    ASSERT_EQ(chdir(saved), 0);
    free(saved);
}

TEST_F(Launcher, WithoutPathTheSystemsDefaultPathIsSearched) {
    unsetenv("PATH");
    const std::string unset = ProgramSearchPath();
    // Colons around both strings make this match a whole entry: "/bin:/usr/bin" becomes
    // ":/bin:/usr/bin:", while "/usr/bin/x" alone would not match.
    EXPECT_NE((":" + unset + ":").find(":/usr/bin:"), std::string::npos) << unset;
    // A PATH that is set, even to nothing, is taken as it stands.
    for (const std::string path : {"", "/opt/x:rel"}) {
        setenv("PATH", path.c_str(), 1);
        EXPECT_EQ(ProgramSearchPath(), path);
    }
}

TEST_F(Launcher, StartsTheCalculatorDetachedAndLeavesNoChild) {
    const std::string a = Folder("a");
    const std::string b = Folder("b");
    Program(a, "xcalc");
    Program(b, "kcalc");
    // xcalc comes first on PATH, yet kcalc is expected: the order of the program's own list
    // decides here too.
    setenv("PATH", (a + ":" + b).c_str(), 1);
    ASSERT_TRUE(LaunchCalculator());
    const auto starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Name, "kcalc");
    // Not awaited: it is still running, neither our child nor in our session.
    EXPECT_EQ(kill(starts[0].Pid, 0), 0);
    EXPECT_NE(starts[0].Parent, getpid());
    EXPECT_NE(starts[0].Session, getsid(0));
    int status = 0;
    errno = 0;
    // ECHILD means no child at all. A running child would give 0 and an ended but unreaped one its
    // pid.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(Launcher, NothingHappensWhenNoCalculatorIsInstalled) {
    setenv("PATH", Folder("empty").c_str(), 1);
    EXPECT_FALSE(LaunchCalculator());
    EXPECT_FALSE(std::ifstream(Marker()).good());
}

TEST_F(Launcher, WithoutACalculatorTheButtonSaysSo) {
    RequestScreenResolution = RecordModeRequest;
    setenv("PATH", Folder("empty").c_str(), 1);
    TForm1 form;
    // The message waits for the student's OK: the test reads it and gives the OK.
    QString shown;
    // The click does not return while the message box is open, so the answer has to come from a
    // timer that fires in the box's event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    // The timer repeats, since no modal widget may exist yet at the first ticks. If no box
    // appears, the text stays empty and the comparison fails.
    answer.start(5);
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(shown, QString("Калькулятор не найден"));
    EXPECT_FALSE(std::ifstream(Marker()).good());
}

TEST_F(Launcher, EachClickOfTheButtonStartsAnotherCalculator) {
    RequestScreenResolution = RecordModeRequest;
    const std::string a = Folder("a");
    Program(a, "gnome-calculator");
    setenv("PATH", a.c_str(), 1);
    TForm1 form;
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    const auto starts = Starts(2);
    ASSERT_EQ(starts.size(), 2u);
    // Different pids show two processes. The first still sleeps when the second starts, so its pid
    // cannot have been reused.
    EXPECT_NE(starts[0].Pid, starts[1].Pid);
    EXPECT_EQ(starts[0].Name, "gnome-calculator");
}

}  // namespace
