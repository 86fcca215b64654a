# Tone synthesis: included from this folder's CMakeLists.txt.
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(test_tone ${CMAKE_CURRENT_LIST_DIR}/test_tone.cpp)
target_link_libraries(test_tone PRIVATE audio allocation_counter GTest::gtest_main)
# One test per case, so that the long ones run side by side (under an emulator they take minutes).
# The cases are listed when the tests run, where the emulator (qemu, wine with its prefix) is set.
gtest_discover_tests(test_tone TEST_PREFIX "audio.tone." PROPERTIES TIMEOUT 600
                     DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)

# The stored x86-64 samples the other machines are held to are what the tool makes now. The tool
# needs the x87 format, so it is built on x86-64 Linux, where the table is made; elsewhere the
# stored table is the check.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_executable(make_tone_fixture ${CMAKE_CURRENT_LIST_DIR}/make_tone_fixture.cpp)
    target_link_libraries(make_tone_fixture PRIVATE audio)
    add_test(NAME audio.tone_fixture_current
             COMMAND make_tone_fixture --check ${CMAKE_CURRENT_LIST_DIR}/tone_fixture.inc)
    set_tests_properties(audio.tone_fixture_current PROPERTIES TIMEOUT 300)
else()
    message(STATUS "audio.tone_fixture_current: not on ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}; the stored "
                   "x86-64 samples are checked by audio.tone.FillToneBlock.MatchesTheStoredX86*")
endif()
