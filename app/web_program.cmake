# The program for the browser: its entry, and compiled in what a browser cannot give it, the
# faces the layout writes with and Qt's own Russian texts. The page around it is made by
# scripts/package-web from packaging/web/.
qt_add_executable(sound-interference main_web.cpp)
target_link_libraries(sound-interference PRIVATE window)
# The page sets the program's environment (its languages, its scale) before it starts.
set_target_properties(sound-interference PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)

# Liberation Sans, Arial's metrics, in the styles the layout uses, cut down to the letters the
# program and Qt's texts write: Latin, Cyrillic and the punctuation and signs between them.
# Debian's python3 with fontTools (python3-fonttools), whose subsetter does the cutting.
find_program(SI_DEBIAN_PYTHON python3 PATHS /usr/bin REQUIRED NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
execute_process(COMMAND ${SI_DEBIAN_PYTHON} -c "import fontTools.subset"
    RESULT_VARIABLE no_subsetter OUTPUT_QUIET ERROR_QUIET)
if(no_subsetter)
    message(FATAL_ERROR "${SI_DEBIAN_PYTHON} has no fontTools (Debian package python3-fonttools)")
endif()
find_file(SI_LIBERATION_SANS LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
get_filename_component(faces ${SI_LIBERATION_SANS} DIRECTORY)
set(letters "U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2027,U+2030-203A,U+2116,U+2212,U+FFFD")
set(face_files "")
foreach(style Regular Bold BoldItalic)
    set(face ${CMAKE_CURRENT_BINARY_DIR}/fonts/LiberationSans-${style}.ttf)
    add_custom_command(OUTPUT ${face}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
        COMMAND ${SI_DEBIAN_PYTHON} -m fontTools.subset ${faces}/LiberationSans-${style}.ttf
                --unicodes=${letters}
                --layout-features=* --output-file=${face}
        DEPENDS ${faces}/LiberationSans-${style}.ttf
        COMMENT "Cutting down Liberation Sans ${style}"
        VERBATIM)
    list(APPEND face_files ${face})
endforeach()

find_file(SI_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations
    REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(qt_texts ${CMAKE_CURRENT_BINARY_DIR}/i18n/qtbase_ru.qm)
configure_file(${SI_QTBASE_RU} ${qt_texts} COPYONLY)

qt_add_resources(sound-interference "web" PREFIX "/" BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${face_files} ${qt_texts})
