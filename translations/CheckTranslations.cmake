# Fails when a text of the sources has no finished translation in TS_FILE.
# lupdate brings the sources' texts into a copy of it, WORK_FILE, where every
# text new to the file, or changed since it was translated, is left
# unfinished; each of them is named, with where it stands in the sources.
#
#   cmake -DLUPDATE=lupdate -DSOURCE_LIST=sources.lst -DTS_FILE=mivel_fr.ts
#         -DWORK_FILE=check/mivel_fr.ts -DSOURCE_DIR=top -DSTAMP=checked
#         -P CheckTranslations.cmake
#
# SOURCE_LIST holds the sources, one a line; STAMP is touched when every text
# is translated.

cmake_minimum_required(VERSION 3.22)

file(REMOVE "${STAMP}")
configure_file("${TS_FILE}" "${WORK_FILE}" COPYONLY)
execute_process(
    COMMAND "${LUPDATE}" -silent -no-obsolete -locations absolute -I "${SOURCE_DIR}" "@${SOURCE_LIST}" -ts "${WORK_FILE}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# lupdate warns of a tr() it cannot tie to its class, whose text would never
# be found at run time.
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "lupdate failed on the program's sources (status ${status}):\n${output}")
endif()

get_filename_component(ts_name "${TS_FILE}" NAME)
get_filename_component(work_dir "${WORK_FILE}" DIRECTORY)
file(READ "${WORK_FILE}" content)
set(missing "")
set(count 0)
while(TRUE)
    string(FIND "${content}" "<message" start)
    if(start EQUAL -1)
        break()
    endif()
    string(SUBSTRING "${content}" ${start} -1 content)
    string(FIND "${content}" "</message>" end)
    string(SUBSTRING "${content}" 0 ${end} entry)
    string(SUBSTRING "${content}" ${end} -1 content)

    if(NOT entry MATCHES "type=\"unfinished\"|<translation></translation>|<numerusform></numerusform>")
        continue()
    endif()
    math(EXPR count "${count} + 1")
    set(where "")
    if(entry MATCHES "<location filename=\"([^\"]*)\" line=\"([0-9]+)\"")
        set(line ${CMAKE_MATCH_2})
        get_filename_component(file "${work_dir}/${CMAKE_MATCH_1}" ABSOLUTE)
        file(RELATIVE_PATH file "${SOURCE_DIR}" "${file}")
        set(where "${file}:${line}: ")
    endif()
    string(REGEX MATCH "<source>([^<]*)</source>" source "${entry}")
    set(source "${CMAKE_MATCH_1}")
    foreach(entity IN ITEMS "&quot;|\"" "&apos;|'" "&lt;|<" "&gt;|>" "&amp;|&")
        string(REGEX MATCH "^([^|]*)\\|(.*)$" pair "${entity}")
        string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" source "${source}")
    endforeach()
    string(APPEND missing "  ${where}${source}\n")
endwhile()

if(count GREATER 0)
    message(FATAL_ERROR
        "${count} text(s) of the sources have no translation in translations/${ts_name}:\n${missing}"
        "Bring them into it with `cmake --build <build folder> --target update_translations`, "
        "translate them there (in Qt Linguist, or by hand, removing type=\"unfinished\"), and build again.")
endif()
file(TOUCH "${STAMP}")
