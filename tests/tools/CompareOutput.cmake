# SPDX-License-Identifier: GPL-3.0-or-later
# Runs DRIVER with ARGUMENTS ("|"-separated) on the keys in KEYS and compares
# its standard output byte for byte with EXPECTED. EXPECTED_STATUS (default 0)
# is the exit status it must give; EXPECTED_ERROR, when set, a regular
# expression that its standard error must match.
foreach(required DRIVER KEYS EXPECTED)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "CompareOutput.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT DEFINED EXPECTED_STATUS)
    set(EXPECTED_STATUS 0)
endif()
string(REPLACE "|" ";" arguments "${ARGUMENTS}")

execute_process(
    COMMAND ${DRIVER} ${arguments}
    INPUT_FILE ${KEYS}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)

set(failures "")
if(NOT "${status}" STREQUAL "${EXPECTED_STATUS}")
    string(APPEND failures "exit status ${status}, expected ${EXPECTED_STATUS}\n")
endif()
if(DEFINED EXPECTED_ERROR AND NOT errors MATCHES "${EXPECTED_ERROR}")
    string(APPEND failures "standard error does not match '${EXPECTED_ERROR}': '${errors}'\n")
endif()
if(NOT DEFINED EXPECTED_ERROR AND NOT errors STREQUAL "")
    string(APPEND failures "unexpected standard error: '${errors}'\n")
endif()

if(NOT actual STREQUAL expected)
    # Line by line, with tabs shown as "\t" and each line quoted so that
    # trailing spaces can be seen. No line of either side holds a ";".
    string(REPLACE "\n" ";" actual_lines "${actual}")
    string(REPLACE "\n" ";" expected_lines "${expected}")
    list(LENGTH actual_lines actual_count)
    list(LENGTH expected_lines expected_count)
    set(count ${actual_count})
    if(expected_count GREATER count)
        set(count ${expected_count})
    endif()
    set(shown 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        set(want "<missing>")
        set(got "<missing>")
        if(index LESS expected_count)
            list(GET expected_lines ${index} want)
        endif()
        if(index LESS actual_count)
            list(GET actual_lines ${index} got)
        endif()
        if(NOT want STREQUAL got)
            math(EXPR line "${index} + 1")
            string(REPLACE "\t" "\\t" want "${want}")
            string(REPLACE "\t" "\\t" got "${got}")
            string(APPEND failures "line ${line}:\n  - \"${want}\"\n  + \"${got}\"\n")
            math(EXPR shown "${shown} + 1")
            if(shown EQUAL 20)
                string(APPEND failures "(further differences not shown)\n")
                break()
            endif()
        endif()
    endforeach()
    if(shown EQUAL 0)
        string(APPEND failures "outputs differ (line endings or a final newline)\n")
    endif()
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${DRIVER} ${ARGUMENTS} < ${KEYS}\n"
                        "differs from ${EXPECTED}:\n${failures}")
endif()
