# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix) and
# runs the results under Wine (wine64), whose loader Debian keeps off PATH in /usr/lib/wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the toolchain's C++ runtime and threads statically, so that Wine runs it
# without the toolchain's DLLs on its search path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(BUBBLE_DEMO_EMULATOR_PACKAGE wine64)
find_program(BUBBLE_DEMO_WINE NAMES wine64 wine PATHS /usr/lib/wine)
# Wine keeps its prefix, its own Windows installation, in the build folder, and is quiet.
if(BUBBLE_DEMO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${BUBBLE_DEMO_WINE})
endif()
