// GoogleTest inside a Qt application: the one way every Qt test starts.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <string>
#include <string_view>

namespace test_support {

// ctest passes a discovered test's environment as "--env NAME=VALUE" pairs (a list in its
// ENVIRONMENT property would lose all but the first entry); they are set before Qt or ALSA read
// them. Test discovery runs the program without them.
inline void SetEnvironmentArguments(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "--env")
            continue;
        const std::string pair = argv[i + 1];
        const auto eq = pair.find('=');
        if (eq != std::string::npos)
            setenv(pair.substr(0, eq).c_str(), pair.c_str() + eq + 1, 1);
    }
}

// Runs the tests inside an Application (QApplication, or QGuiApplication where no widget is
// needed). Headless unless the run chose a platform: test discovery runs the program without
// the test's environment. `ready` gets the application before the first test.
template <class Application, class Ready>
int RunQtTests(int argc, char** argv, Ready ready) {
    SetEnvironmentArguments(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    ready(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

template <class Application>
int RunQtTests(int argc, char** argv) {
    return RunQtTests<Application>(argc, argv, [](Application&) {});
}

}  // namespace test_support
