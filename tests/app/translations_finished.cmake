# Runs lupdate over the sources into a copy of each translation and fails while any entry is
# unfinished there: a text left out of a translation or not yet translated. Each language's
# unfinished texts are listed.
#   cmake -DLUPDATE=... -DTS="a.ts;b.ts" -DSOURCES=folder -DWORK=folder -P translations_finished.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts ${TS})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(
        COMMAND ${LUPDATE} -source-language ru_RU -no-obsolete -locations none ${SOURCES}
                -ts ${WORK}/${name}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${out}")
    endif()
    file(READ ${WORK}/${name} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\""
           unfinished "${text}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        string(REPLACE ";" "\n" list "${unfinished}")
        message("${count} text(s) not translated in ${name}:\n${list}")
        list(APPEND failed ${name})
    else()
        message(STATUS "${name}: every text translated")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Unfinished: ${failed}; run scripts/update-translations and translate them")
endif()
