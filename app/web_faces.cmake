# Liberation Sans, Arial's metrics, in the styles the layout uses, cut down to the letters the
# program and Qt's texts write in every language: Basic Latin and Latin-1 (German, Spanish,
# French), the French ligatures and Ÿ, the whole Cyrillic block (Russian, Ukrainian, Kazakh), the
# apostrophes, and the punctuation and signs between them. The web edition compiles the cut faces
# in (web_program.cmake); a test cuts them the same way and reads them (tests/app).
# Debian's python3 with fontTools (python3-fonttools), whose subsetter does the cutting.
find_program(SI_DEBIAN_PYTHON python3 PATHS /usr/bin REQUIRED NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
execute_process(COMMAND ${SI_DEBIAN_PYTHON} -c "import fontTools.subset"
    RESULT_VARIABLE no_subsetter OUTPUT_QUIET ERROR_QUIET)
if(no_subsetter)
    message(FATAL_ERROR "${SI_DEBIAN_PYTHON} has no fontTools (Debian package python3-fonttools)")
endif()
# Liberation 2 is fonts-liberation2's on Debian 12 (where fonts-liberation is still 1.x) and
# fonts-liberation's on Debian 13.
find_file(SI_LIBERATION_SANS LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation REQUIRED
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(SI_WEB_LETTERS "U+0020-007E,U+00A0-00FF,U+0152-0153,U+0178,U+02BC,U+0400-04FF,U+2010-2027,U+2030-203A,U+2116,U+2212,U+FFFD")

# si_cut_faces(FOLDER FILES_VARIABLE): rules that write the cut faces into FOLDER; their paths
# in FILES_VARIABLE.
function(si_cut_faces folder files_var)
    get_filename_component(faces ${SI_LIBERATION_SANS} DIRECTORY)
    set(files "")
    foreach(style Regular Bold BoldItalic)
        set(face ${folder}/LiberationSans-${style}.ttf)
        add_custom_command(OUTPUT ${face}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${SI_DEBIAN_PYTHON} -m fontTools.subset ${faces}/LiberationSans-${style}.ttf
                    --unicodes=${SI_WEB_LETTERS}
                    --layout-features=* --output-file=${face}
            DEPENDS ${faces}/LiberationSans-${style}.ttf ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "Cutting down Liberation Sans ${style}"
            VERBATIM)
        list(APPEND files ${face})
    endforeach()
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()
