# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a catalogue in translations/ is not what lupdate makes of the
# sources today: a text marked, changed or dropped since the last update.
#   cmake -DLUPDATE=... -DPROJECT=...project.cmake -DPROJECT_GENERATOR=...
#         -DWORK=folder "-DTS_FILES=a.ts;b.ts" -P CataloguesMatchSources.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT} -DOUT_FILE=${WORK}/project.json
                        -P ${PROJECT_GENERATOR}
                COMMAND_ERROR_IS_FATAL ANY)
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK}/${name})
    list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -project ${WORK}/project.json -no-obsolete
                        -locations none -ts ${copies}
                COMMAND_ERROR_IS_FATAL ANY)
set(stale)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} committed)
    file(READ ${WORK}/${name} updated)
    if(NOT committed STREQUAL updated)
        list(APPEND stale ${name})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Out of date with the sources: ${stale}. Update them with "
            "`cmake --build build --target update_translations` and translate the new entries.")
endif()
