# The experiment screen: generator switch, front panel, microphone drags and rays, answer sheet.
# Included by this folder's CMakeLists.txt.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(experiment_tests test_experiment.cpp)
target_link_libraries(experiment_tests PRIVATE window qt_test_main tsan_suppressions GTest::gtest
                      Qt6::Test)

# ALSA's default device, through a private HOME: the null PCM (always there, no card needed) or a
# card that does not exist. The empty runtime folder keeps any user's sound server out.
foreach(device null missing)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/alsa-${device})
    file(MAKE_DIRECTORY ${home} ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    if(device STREQUAL "null")
        file(WRITE ${home}/.asoundrc "pcm.!default { type null }\n")
    else()
        file(WRITE ${home}/.asoundrc "pcm.!default { type hw card 63 }\n")
    endif()
endforeach()

# The environment goes in as arguments: a list in a discovered test's ENVIRONMENT property would
# lose all but its first entry.
set(alsa_null --env HOME=${CMAKE_CURRENT_BINARY_DIR}/alsa-null
    --env XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/alsa-null/runtime)
set(alsa_missing --env HOME=${CMAKE_CURRENT_BINARY_DIR}/alsa-missing
    --env XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/alsa-missing/runtime)
gtest_discover_tests(experiment_tests
    TEST_PREFIX "app."
    TEST_FILTER "-SwitchWithoutDevice.*:CheckPointLocale.*"
    EXTRA_ARGS ${alsa_null} --env LC_ALL=ru_RU.UTF-8
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300 LABELS thread
    DISCOVERY_TIMEOUT 60)
gtest_discover_tests(experiment_tests
    TEST_PREFIX "app."
    TEST_FILTER "SwitchWithoutDevice.*"
    TEST_SUFFIX ".no_device"
    EXTRA_ARGS ${alsa_missing} --env LC_ALL=ru_RU.UTF-8
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
gtest_discover_tests(experiment_tests
    TEST_PREFIX "app."
    TEST_FILTER "CheckPointLocale.*"
    TEST_SUFFIX ".point_locale"
    EXTRA_ARGS ${alsa_null} --env LC_ALL=en_US.UTF-8
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300
    DISCOVERY_TIMEOUT 60)

# The web edition's own parts, here on the offscreen platform: its calculator window and the
# sentences its page's live region gets (the generator is switched on, on the null device).
add_executable(window_web_test test_web_window.cpp)
target_link_libraries(window_web_test PRIVATE window qt_test_main GTest::gtest Qt6::Test)
gtest_discover_tests(window_web_test
    TEST_PREFIX "app."
    EXTRA_ARGS ${alsa_null} --env LC_ALL=ru_RU.UTF-8
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120
    DISCOVERY_TIMEOUT 60)

# Heard through a private PulseAudio server (scripts/with-pulse).
add_executable(experiment_sound_tests test_experiment_sound.cpp)
target_link_libraries(experiment_sound_tests PRIVATE window qt_test_main tsan_suppressions
                      GTest::gtest Qt6::Test)
add_test(NAME app.experiment_sound
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-pulse ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:experiment_sound_tests>)
set_tests_properties(app.experiment_sound PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "thread;sound"
    TIMEOUT 300 RUN_SERIAL TRUE)

# The microphone by keys and by mouse on a real X server, typed by xdotool.
add_executable(experiment_xorg_tests test_experiment_xorg.cpp)
target_link_libraries(experiment_xorg_tests PRIVATE window test_support GTest::gtest Qt6::Test)
add_test(NAME xorg.MicrophoneKeys
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xorg ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:experiment_xorg_tests>)
set_tests_properties(xorg.MicrophoneKeys PROPERTIES LABELS xorg TIMEOUT 120)
