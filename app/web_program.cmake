# The program for the browser: its entry, and compiled in what a browser cannot give it, the
# faces the layout writes with and Qt's own Russian texts. The page around it is made by
# scripts/package-web from packaging/web/.
qt_add_executable(sound-interference main_web.cpp)
target_link_libraries(sound-interference PRIVATE window)
# The page sets the program's environment (its languages, its scale) before it starts.
set_target_properties(sound-interference PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)

# The faces the layout writes with, cut down to the letters of every language (web_faces.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/web_faces.cmake)
si_cut_faces(${CMAKE_CURRENT_BINARY_DIR}/fonts face_files)

find_file(SI_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations
    REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(qt_texts ${CMAKE_CURRENT_BINARY_DIR}/i18n/qtbase_ru.qm)
configure_file(${SI_QTBASE_RU} ${qt_texts} COPYONLY)

qt_add_resources(sound-interference "web" PREFIX "/" BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${face_files} ${qt_texts})
