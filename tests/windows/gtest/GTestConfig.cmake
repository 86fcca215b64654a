# find_package(GTest) in the Windows build: the targets come from GoogleTest's own source,
# added by tests/windows/CMakeLists.txt before anything looks for them.
if(NOT TARGET GTest::gtest OR NOT TARGET GTest::gtest_main)
    message(FATAL_ERROR "GoogleTest for Windows has not been added yet")
endif()
set(GTest_FOUND TRUE)
