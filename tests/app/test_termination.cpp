// A termination signal closes the window as its close button does: in this process, and for the
// real program, which then ends normally.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "form_fixture.h"
#include "termination.h"
#include "termination_deadline.h"

namespace {

const int Signals[] = {SIGTERM, SIGINT, SIGHUP};

using Termination = FormTest;

TEST_F(Termination, EachSignalClosesTheWindow) {
    for (int signo : Signals) {
        SCOPED_TRACE(strsignal(signo));
        ShowActive();
        {
            TerminationWatch watch(Form.get());
            ASSERT_EQ(raise(signo), 0);
            QTRY_VERIFY_WITH_TIMEOUT(!Form->isVisible(), 20000);
        }
        // Gone with the watch: the signals have their default action again.
        struct sigaction now {};
        sigaction(signo, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
        // Closing is not destruction: the mode comes back only with the window's end.
        EXPECT_EQ(ModeRequests().size(), 1u);
    }
}

TEST_F(Termination, ASignalDuringAMessageBoxClosesBoth) {
    ShowActive();
    TerminationWatch watch(Form.get());
    QMessageBox box(QMessageBox::NoIcon, Form->windowTitle(),
                    QStringLiteral("Ошибка аудиоустройства"), QMessageBox::Ok, Form.get());
    QTimer::singleShot(50, [] { raise(SIGTERM); });
    // Should the signal not close the box, the test fails instead of hanging.
    QTimer::singleShot(20000, &box, [&box] { box.done(-1); });
    box.exec();
    EXPECT_NE(box.result(), -1) << "the box stayed open";
    QTRY_VERIFY_WITH_TIMEOUT(!Form->isVisible(), 20000);
}

// The bits of the signals a process catches, from /proc.
bool Catches(qint64 pid, int signo) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            const qulonglong mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
            return (mask >> (signo - 1)) & 1u;
        }
    }
    return false;
}

TEST(ProgramTermination, EndsNormallyOnEachSignal) {
    for (int signo : Signals) {
        SCOPED_TRACE(strsignal(signo));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SOUND_INTERFERENCE_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(30000));
        // Ready once it catches all three.
        QElapsedTimer waited;
        waited.start();
        while (!(Catches(program.processId(), SIGTERM) && Catches(program.processId(), SIGINT) &&
                 Catches(program.processId(), SIGHUP)) &&
               waited.elapsed() < 30000) {
            QTest::qWait(20);
        }
        ASSERT_TRUE(Catches(program.processId(), signo)) << "the program never got ready";
        ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), signo), 0);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

// A deadline that is never armed ends with its owner, also after one before it has ended: the
// program's ordinary end does not wait out the watcher's idle sleep (a minute), here awaited with
// a bound far below it.
TEST(TerminationDeadline, AnUnarmedDeadlineEndsWithItsOwner) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::atomic<bool> ended{false};
        bool gaveBack = false;
        std::thread owner([&] {
            {
                EndDeadline deadline([&gaveBack] { gaveBack = true; });
                // Time for the watcher to fall asleep.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ended.store(true);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 10000));
        owner.join();
        EXPECT_FALSE(gaveBack);
    }
}

// The last resort: when the end hangs (here the window thread sleeps, as one stuck in a library
// would), the process still ends with status 0, and gives the display back first.
TEST(TerminationDeadline, AnEndThatHangsIsCutShortAfterTheDisplayIsGivenBack) {
    // Under an emulator the test cannot start itself again (there is no binfmt): fork only.
    GTEST_FLAG_SET(death_test_style,
                   sizeof(SOUND_INTERFERENCE_EMULATOR) > 1 ? "fast" : "threadsafe");
    for (const bool bySignal : {true, false}) {
        SCOPED_TRACE(bySignal ? "after SIGTERM" : "after the window closed");
        EXPECT_EXIT(
            {
                TerminationWatch watch;
                EndDeadline deadline([] { std::fputs("display given back\n", stderr); });
                if (bySignal) {
                    raise(SIGTERM);
                } else {
                    EndDeadline::Arm();
                }
                std::this_thread::sleep_for(std::chrono::seconds(30));
                std::_Exit(3);
            },
            testing::ExitedWithCode(0), "display given back");
    }
}

}  // namespace
