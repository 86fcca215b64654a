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
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120 LABELS translations
        DISCOVERY_TIMEOUT 60)
endfunction()
set(russian "Russian.*:Layout.*")
# The layout's tests that hold in every language.
set(translated "Translated.*:Layout.ChildrenLie*:Layout.TextColours:Layout.Pictures*:Layout.TabOrder*")
edition_run(ru_RU "${russian}" --env LANGUAGE= --env LC_ALL=ru_RU.UTF-8)
edition_run(C "${russian}" --env LANGUAGE= --env LC_ALL=C)
edition_run(ru_before_en "Russian.*" --env LANGUAGE=ru:en --env LC_ALL=en_US.UTF-8)
edition_run(en "English.*:${translated}" --env LANGUAGE=en --env LC_ALL=ru_RU.UTF-8)
edition_run(en_US "English.*:Translated.*" --env LANGUAGE= --env LC_ALL=en_US.UTF-8)
# Every other translation in its own locale, chosen by the locale alone.
foreach(language ${SI_LANGUAGES})
    if(NOT language STREQUAL "en")
        edition_run(${language} "${translated}" --env LANGUAGE= --env LC_ALL=${language})
    endif()
endforeach()

# Every text of the sources is in every translation and finished: lupdate runs over the sources
# (and the texts of the menu entry, the AppStream file and the web page) into a copy of each .ts,
# so a text added without running scripts/update-translations fails here too.
set(ts_files "")
foreach(language ${SI_LANGUAGES})
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/sound-interference_${language}.ts)
endforeach()
add_test(NAME app.translations_finished
    COMMAND ${CMAKE_COMMAND}
        -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
        "-DTS=${ts_files}"
        "-DSOURCES=${PROJECT_SOURCE_DIR}/app;${SI_OUTSIDE_TEXTS}"
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations_finished
        -P ${CMAKE_CURRENT_SOURCE_DIR}/translations_finished.cmake)
set_tests_properties(app.translations_finished PROPERTIES LABELS translations)

# A new language is its .ts and its line in languages.txt: in a copy with one more, its names
# reach the menu entry and the AppStream file, its texts the web page, its name the menu.
add_test(NAME app.translations.new_language
    COMMAND ${SI_DEBIAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/test_new_language.py)
set_tests_properties(app.translations.new_language PROPERTIES LABELS translations)

# The pseudo-language, in the tests alone: every text 40 % longer than the Russian, with
# accented letters (pseudo_language.py), measured in every place. A text that it would push out
# of its place is at risk in a longer translation: the run lists them, and ctest counts the run
# as skipped, not failed, while any is (a warning to the translators, not a fault of the
# program); anything else that goes wrong in it fails.
set(pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/pseudo/sound-interference_pseudo.ts)
set(pseudo_qm ${CMAKE_CURRENT_BINARY_DIR}/pseudo/sound-interference_pseudo.qm)
add_custom_command(OUTPUT ${pseudo_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pseudo
    COMMAND ${SI_DEBIAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/pseudo_language.py
            ${PROJECT_SOURCE_DIR}/translations/sound-interference_en.ts ${pseudo_ts}
    COMMAND $<TARGET_FILE:Qt6::lrelease> -silent ${pseudo_ts} -qm ${pseudo_qm}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pseudo_language.py
            ${PROJECT_SOURCE_DIR}/translations/sound-interference_en.ts
    COMMENT "Writing the pseudo-language"
    VERBATIM)
add_custom_target(pseudo_language ALL DEPENDS ${pseudo_qm})
gtest_discover_tests(window_editions_test
    TEST_FILTER "Pseudo.*"
    TEST_PREFIX "app.translations."
    EXTRA_ARGS --env LANGUAGE= --env LC_ALL=ru_RU.UTF-8 --env SI_TEST_TRANSLATION=${pseudo_qm}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120 LABELS translations
               SKIP_REGULAR_EXPRESSION "texts? at risk"
    DISCOVERY_TIMEOUT 60)

# A screen of device pixel ratio 2: the test sets QT_SCALE_FACTOR=2 itself.
add_executable(window_hidpi_test test_hidpi.cpp)
target_link_libraries(window_hidpi_test PRIVATE window test_support GTest::gtest Qt6::Test)
gtest_discover_tests(window_hidpi_test
    TEST_PREFIX "app.hidpi."
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
