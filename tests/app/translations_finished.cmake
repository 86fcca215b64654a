# Runs lupdate over the sources into a copy of the translation and fails while any entry is
# unfinished there: a text left out of the translation or not yet translated.
#   cmake -DLUPDATE=... -DTS=... -DSOURCES=folder -DWORK=folder -P translations_finished.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
file(COPY ${TS} DESTINATION ${WORK})
execute_process(
    COMMAND ${LUPDATE} -source-language ru_RU -target-language en -no-obsolete -locations none
            ${SOURCES} -ts ${WORK}/${name}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}")
endif()
file(READ ${WORK}/${name} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${ts}")
list(LENGTH unfinished count)
if(count GREATER 0)
    string(REPLACE ";" "\n" list "${unfinished}")
    message(FATAL_ERROR "${count} text(s) not translated in ${name}; run scripts/update-translations "
                        "and translate them:\n${list}")
endif()
message(STATUS "${name}: every text translated")
