# The program for the browser: its entry, and compiled in what a browser cannot give it, the
# faces the layout writes with. Each language's own files travel beside it in a pack of their
# own (below), which the page fetches for the language it opens the lab in. The page around it
# is made by scripts/package-web from packaging/web/.
qt_add_executable(sound-interference main_web.cpp)
target_link_libraries(sound-interference PRIVATE window)
# The page sets the program's environment (its language, its scale) and puts the language's
# pack into its files before it starts.
set_target_properties(sound-interference PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS "ENV,FS")

# The faces the layout writes with, cut down to the letters of every language (web_faces.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/web_faces.cmake)
si_cut_faces(${CMAKE_CURRENT_BINARY_DIR}/fonts face_files)
qt_add_resources(sound-interference "web" PREFIX "/" BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${face_files})

# A language's pack, languages/CODE.rcc (a Qt resource file, registered at start): the
# translation (none for Russian, the texts' own language), Qt's own texts in that language from
# Debian's qt6-translations-l10n (Kazakh, which Qt 6.4 lacks, takes Russian's, as on the
# desktop; English needs none), and the pictures with that language's lettering (Russian's are
# the program's own). Only the pack of the page's language is loaded, so a first visit moves
# no other language's pictures and texts.
set(SI_WEB_PACKS "")
foreach(language ru ${SI_LANGUAGES})
    set(entries "")
    set(inputs "")
    if(NOT language STREQUAL ru)
        si_lettered_pictures(${language} pictures)
        foreach(picture ${pictures})
            get_filename_component(name ${picture} NAME)
            string(APPEND entries "    <file alias=\"${name}\">${picture}</file>\n")
        endforeach()
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/sound-interference_${language}.qm)
        list(APPEND inputs ${pictures} ${qm})
        set(i18n "    <file alias=\"i18n/sound-interference_${language}.qm\">${qm}</file>\n")
    else()
        set(i18n "")
    endif()
    if(NOT language STREQUAL en)
        set(qt_language ${language})
        if(NOT EXISTS /usr/share/qt6/translations/qtbase_${language}.qm)
            set(qt_language ru)
        endif()
        find_file(qt_texts_${qt_language} qtbase_${qt_language}.qm
            PATHS /usr/share/qt6/translations REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        set(qt_texts ${qt_texts_${qt_language}})
        list(APPEND inputs ${qt_texts})
        string(APPEND i18n "    <file alias=\"i18n/qtbase_${qt_language}.qm\">${qt_texts}</file>\n")
    endif()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/languages/${language}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT
        "<RCC>\n  <qresource prefix=\"/\">\n${entries}${i18n}  </qresource>\n</RCC>\n")
    set(pack ${CMAKE_CURRENT_BINARY_DIR}/languages/${language}.rcc)
    add_custom_command(OUTPUT ${pack}
        COMMAND $<TARGET_FILE:Qt6::rcc> --binary --no-compress -o ${pack} ${qrc}
        DEPENDS ${qrc} ${inputs} Qt6::rcc
        COMMENT "Packing the ${language} language for the browser"
        VERBATIM)
    list(APPEND SI_WEB_PACKS ${pack})
endforeach()
add_custom_target(language_packs ALL DEPENDS ${SI_WEB_PACKS})
add_dependencies(language_packs window_lrelease)

# For the tests alone (scripts/test-web): the same program that also measures every text of its
# windows against its place, as the desktop's tests do, with the faces and Qt it runs with in a
# browser (tests/web/texts_in_place.cpp). Linked without the size optimisation, which changes no
# layout and takes most of a link's time.
if(SI_WEB_CHECKS)
    qt_add_executable(sound-interference-checked main_web.cpp
        ${PROJECT_SOURCE_DIR}/tests/web/texts_in_place.cpp)
    target_link_libraries(sound-interference-checked PRIVATE window)
    target_include_directories(sound-interference-checked PRIVATE
        ${PROJECT_SOURCE_DIR}/tests/support)
    set_target_properties(sound-interference-checked PROPERTIES
        QT_WASM_EXTRA_EXPORTED_METHODS "ENV,FS,UTF8ToString")
    target_link_options(sound-interference-checked PRIVATE -O0)
    qt_add_resources(sound-interference-checked "web" PREFIX "/" BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${face_files})
endif()
