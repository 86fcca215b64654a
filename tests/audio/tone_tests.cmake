# Tone synthesis: included from this folder's CMakeLists.txt.
find_package(GTest REQUIRED)
add_executable(test_tone ${CMAKE_CURRENT_LIST_DIR}/test_tone.cpp)
target_link_libraries(test_tone PRIVATE audio GTest::gtest_main)
add_test(NAME audio.tone COMMAND test_tone)
set_tests_properties(audio.tone PROPERTIES TIMEOUT 600)
