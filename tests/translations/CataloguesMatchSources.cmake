# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a catalogue in translations/ is not what lupdate makes of the
# sources today: a text marked, changed or dropped since the last update.
# lupdate reads the sources and the include folders (where it finds the
# classes' namespaces) from a list file, the way every Qt version takes them,
# with the options the update_translations target gives it.
#   cmake -DLUPDATE=... "-DSOURCES=a.cpp;a.h" "-DINCLUDES=folder;folder"
#         "-DOPTIONS=-no-obsolete" -DWORK=folder "-DTS_FILES=a.ts;b.ts"
#         -P CataloguesMatchSources.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
list(TRANSFORM INCLUDES PREPEND -I)
list(JOIN SOURCES "\n" source_lines)
list(JOIN INCLUDES "\n" include_lines)
file(WRITE ${WORK}/sources.lst "${source_lines}\n${include_lines}\n")
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK}/${name})
    list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${WORK}/sources.lst -ts ${copies}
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
