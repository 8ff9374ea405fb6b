# Puts the page together: web/page/page.html with its style, its bundled script, the WebAssembly
# module, the catalogues of its languages, the code of the sort's loop and the program's own data
# sets (from app/main.cpp) put in where their markers stand, and the picture of the first step.
#
#   cmake -D source=TOP -D script=SCRIPT.js -D module=MODULE.js -D wasm=MODULE.wasm
#         -D catalogues=CATALOGUES.json -D gzip=GZIP -D base64=BASE64 -D node=NODE
#         -D version=VERSION -D output=PAGE.html -P assemble.cmake

file(READ ${source}/web/page/page.html page)
file(READ ${source}/web/page/page.css style)
file(READ ${script} script)
file(READ ${module} module_script)
# The WebAssembly gzipped, two fifths of its size, and as base64 to stand in the page's text;
# load.js unpacks it. gzip's -n leaves out the name and time, so that the same module gives the
# same page.
execute_process(COMMAND ${gzip} -9 -n -c ${wasm} COMMAND ${base64} -w 0
                OUTPUT_VARIABLE wasm_packed COMMAND_ERROR_IS_FATAL ANY)
# The catalogues likewise, which languages.js unpacks.
execute_process(COMMAND ${gzip} -9 -n -c ${catalogues} COMMAND ${base64} -w 0
                OUTPUT_VARIABLE catalogues_packed COMMAND_ERROR_IS_FATAL ANY)

# The loop as it stands in the source: the bubble_sort template, from its line to its last brace.
file(READ ${source}/lists/bubble_sort.h header)
string(REGEX MATCH "template <typename OutOfOrder[^\n]*\n[^\n]*\n(  [^\n]*\n|\n)*}\n" loop "${header}")
if(NOT loop)
  message(FATAL_ERROR "lists/bubble_sort.h has no bubble_sort template to show")
endif()

# The lines that the page lights, each found once here by what it says, so that a reworded loop
# stops the build rather than the page: for each role (model.js, lineShown), the id of its line,
# line- and the role in small words apart by hyphens, as paint.js's `ids` names it.
foreach(role_and_text IN ITEMS "compare=out_of_order(left);" "exchange=exchange(left);"
                               "passEnd=watch.pass_ended" "loopEnd=while (exchanges > 0)")
  string(REGEX REPLACE "=.*" "" role "${role_and_text}")
  string(REGEX REPLACE "^[^=]*=" "" text "${role_and_text}")
  string(FIND "${loop}" "${text}" at)
  string(FIND "${loop}" "${text}" last REVERSE)
  if(at EQUAL -1 OR NOT at EQUAL last)
    message(FATAL_ERROR "The loop in lists/bubble_sort.h must have exactly one line with "
                        "\"${text}\": the page lights that line at each step")
  endif()
  string(SUBSTRING "${loop}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  string(REGEX REPLACE "([A-Z])" "-\\1" id "line-${role}")
  string(TOLOWER "${id}" id_of_line_${line})
endforeach()

# escape_html(VARIABLE): the text of the variable, fit to stand in HTML and in its attributes.
function(escape_html variable)
  set(text "${${variable}}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The loop as the page shows it: each line a span of its own, which the page lights by its id.
set(rest "${loop}")
set(line 0)
set(loop_html "")
while(NOT rest STREQUAL "")
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} text)
  math(EXPR after "${end} + 1")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  escape_html(text)
  set(id "")
  if(DEFINED id_of_line_${line})
    set(id " id=\"${id_of_line_${line}}\"")
  endif()
  string(APPEND loop_html "<span class=\"line\"${id}>${text}</span>")
  math(EXPR line "${line} + 1")
endwhile()

# The program's data sets, as app/main.cpp gives them.
include(${source}/web/program_data.cmake)
file(READ ${source}/app/main.cpp main)
program_data("${main}" numbers names)
foreach(data_set IN ITEMS numbers names)
  if(${data_set} MATCHES "<")
    message(FATAL_ERROR "app/main.cpp's ${data_set} hold a <, which the page's data block cannot")
  endif()
endforeach()
# As JSON in the data block #program, which main.js reads: the page's fields start from them,
# each in a JSON string as it is (program_data.cmake). And as the fields' values in the HTML, from
# the same reading, so that the fields hold them while the C++ loads.
set(program "{\"numbers\":\"${numbers}\",\"names\":\"${names}\"}")
foreach(data_set IN ITEMS numbers names)
  set(${data_set}_value "${${data_set}}")
  escape_html(${data_set}_value)
endforeach()

# The first step's picture, drawn by the page's own scene and painter in node from the module's
# run of the program's data (first_picture.mjs): the browser paints it before the page's script
# starts (main.js), which keeps it and brings the words.
execute_process(COMMAND ${node} ${source}/web/first_picture.mjs ${module} ${wasm} "${program}"
                OUTPUT_VARIABLE picture COMMAND_ERROR_IS_FATAL ANY)

foreach(part IN ITEMS module_script script style)
  if(${part} MATCHES "</script|</style")
    message(FATAL_ERROR "${part} holds a closing tag that would end it early in the page")
  endif()
endforeach()

string(REPLACE "<!-- version -->" "${version}" page "${page}")
string(REPLACE "<!-- program -->" "${program}" page "${page}")
string(REPLACE "<!-- numbers -->" "${numbers_value}" page "${page}")
string(REPLACE "<!-- names -->" "${names_value}" page "${page}")
string(REPLACE "<!-- picture -->" "${picture}" page "${page}")
string(REPLACE "<!-- loop -->" "${loop_html}" page "${page}")
# The module last, so that nothing in its text is taken for a marker.
string(REPLACE "/* style */" "${style}" page "${page}")
string(REPLACE "/* script */" "${script}" page "${page}")
string(REPLACE "<!-- wasm -->" "${wasm_packed}" page "${page}")
string(REPLACE "<!-- catalogues -->" "${catalogues_packed}" page "${page}")
string(REPLACE "/* module */" "${module_script}" page "${page}")
file(WRITE ${output} "${page}")
