# Compiles to WebAssembly with Debian's emscripten and runs the programs under node, through
# Emscripten's own toolchain file. Debian packages: emscripten and nodejs.
find_program(BUBBLE_DEMO_EMCC emcc)
if(NOT BUBBLE_DEMO_EMCC)
  message(FATAL_ERROR "emcc was not found. Install it (Debian: apt-get install emscripten).")
endif()
file(REAL_PATH ${BUBBLE_DEMO_EMCC} emcc)
get_filename_component(emscripten_root ${emcc} DIRECTORY)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# emcc's optimiser is a node script that needs acorn, which Debian keeps in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The WebAssembly inside the JavaScript, so that node 20 need not fetch a file (which it cannot).
# The page's module keeps its WebAssembly apart, for the page to hold gzipped
# (web/watch/CMakeLists.txt).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sSINGLE_FILE=1")

set(BUBBLE_DEMO_EMULATOR_PACKAGE nodejs)
