# The program's data sets, from their one place: the initialisers of `numbers` and `names` in
# app/main.cpp's main, each read as its items apart by spaces, as the page starts from them.
# assemble.cmake puts them into the page; run as a script, this writes them as a C++ header for
# the tests' watch_json (web/tests/watch_json.cpp):
#
#   cmake -D main=app/main.cpp -D output=program_data.h -P program_data.cmake

# program_data(MAIN NUMBERS NAMES): sets NUMBERS and NAMES to the two data sets of the text MAIN,
# neither of which holds a quote or a backslash (a name's quotes are dropped, an escape refused),
# so that each stands as it is inside a string of C++ or of JSON.
function(program_data main numbers_variable names_variable)
  foreach(data_set IN ITEMS numbers names)
    if(NOT main MATCHES "[ \n]${data_set}\\[\\] = {([^}]*)};")
      message(FATAL_ERROR "app/main.cpp has no `${data_set}[] = {...};` for the page to start from")
    endif()
    string(REGEX REPLACE "[ \n]*,[ \n]*" " " items "${CMAKE_MATCH_1}")
    string(STRIP "${items}" items)
    if(data_set STREQUAL "names")
      if(items MATCHES "\\\\")
        message(FATAL_ERROR "app/main.cpp's names hold an escape, which the page cannot show")
      endif()
      string(REPLACE "\"" "" items "${items}")
    endif()
    set(${${data_set}_variable} "${items}" PARENT_SCOPE)
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  file(READ ${main} text)
  program_data("${text}" numbers names)
  # Written anew each time, as after any edit of app/main.cpp, so that watch_json is built anew
  # and is never older than it (web/tests/rules/runs.mjs refuses one that is).
  file(WRITE ${output}
"// The program's data sets as the page starts from them, written from app/main.cpp by
// web/program_data.cmake.
#pragma once

constexpr char program_numbers[] = \"${numbers}\";
constexpr char program_names[] = \"${names}\";
")
endif()
