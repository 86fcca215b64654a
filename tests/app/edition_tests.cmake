# The program in the user's UI language, and on a screen of device pixel ratio 2. Included by
# this folder's CMakeLists.txt.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test LinguistTools)

# The editions' own tests beside the layout tests, run with the translators of each UI language.
add_executable(window_editions_test test_editions.cpp test_layout.cpp)
target_link_libraries(window_editions_test PRIVATE window test_support GTest::gtest Qt6::Test)

# edition_run(SUFFIX FILTER ARGS...): the tests of FILTER with the environment given as
# "--env NAME=VALUE" pairs (a list in a discovered test's ENVIRONMENT would lose all but its
# first entry). An empty LANGUAGE counts as none.
function(edition_run suffix filter)
    gtest_discover_tests(window_editions_test
        TEST_FILTER "${filter}"
        TEST_PREFIX "app.edition."
        TEST_SUFFIX ".${suffix}"
        EXTRA_ARGS ${ARGN}
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120
        DISCOVERY_TIMEOUT 60)
endfunction()
set(russian "Russian.*:Layout.*")
set(english "English.*:Layout.ChildrenLie*:Layout.TextColours:Layout.Pictures*:Layout.TabOrder*")
edition_run(ru_RU "${russian}" --env LANGUAGE= --env LC_ALL=ru_RU.UTF-8)
edition_run(C "${russian}" --env LANGUAGE= --env LC_ALL=C)
edition_run(ru_before_en "Russian.*" --env LANGUAGE=ru:en --env LC_ALL=en_US.UTF-8)
edition_run(en "${english}" --env LANGUAGE=en --env LC_ALL=ru_RU.UTF-8)
edition_run(en_US "English.*" --env LANGUAGE= --env LC_ALL=en_US.UTF-8)

# Every text of the sources is in the English translation and finished: lupdate runs over the
# sources into a copy of the .ts, so a text added without running scripts/update-translations
# fails here too.
add_test(NAME app.translations_finished
    COMMAND ${CMAKE_COMMAND}
        -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
        -DTS=${PROJECT_SOURCE_DIR}/translations/sound-interference_en.ts
        -DSOURCES=${PROJECT_SOURCE_DIR}/app
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations_finished
        -P ${CMAKE_CURRENT_SOURCE_DIR}/translations_finished.cmake)

# A screen of device pixel ratio 2: the test sets QT_SCALE_FACTOR=2 itself.
add_executable(window_hidpi_test test_hidpi.cpp)
target_link_libraries(window_hidpi_test PRIVATE window test_support GTest::gtest Qt6::Test)
gtest_discover_tests(window_hidpi_test
    TEST_PREFIX "app.hidpi."
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
