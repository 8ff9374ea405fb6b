# Cross-compiles for another Debian architecture with Debian's cross compiler for it, and runs the
# results under qemu's user-mode emulator. BUBBLE_DEMO_TARGET names the target's GNU triplet:
#
#   aarch64-linux-gnu (arm64)   arm-linux-gnueabihf (armhf)   s390x-linux-gnu   i686-linux-gnu (i386)
#
# Debian packages: g++-<triplet> (g++-aarch64-linux-gnu, ...) and qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BUBBLE_DEMO_TARGET)
if(NOT BUBBLE_DEMO_TARGET)
  message(FATAL_ERROR "Set BUBBLE_DEMO_TARGET to the target's triplet, e.g. aarch64-linux-gnu")
endif()
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${BUBBLE_DEMO_TARGET}")

find_program(BUBBLE_DEMO_CROSS_CXX ${BUBBLE_DEMO_TARGET}-g++)
if(NOT BUBBLE_DEMO_CROSS_CXX)
  message(FATAL_ERROR "${BUBBLE_DEMO_TARGET}-g++ was not found. Install it (Debian: apt-get "
                      "install g++-${BUBBLE_DEMO_TARGET}).")
endif()
set(CMAKE_C_COMPILER ${BUBBLE_DEMO_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${BUBBLE_DEMO_CROSS_CXX})

set(CMAKE_FIND_ROOT_PATH /usr/${BUBBLE_DEMO_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is static, so that qemu runs it without the target's C library on hand.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# qemu names 32-bit x86 i386, whatever the compiler's triplet says.
string(REGEX REPLACE "^i[3-6]86$" "i386" qemu_cpu "${CMAKE_SYSTEM_PROCESSOR}")
set(BUBBLE_DEMO_EMULATOR_PACKAGE qemu-user-static)
find_program(BUBBLE_DEMO_QEMU qemu-${qemu_cpu}-static)
if(BUBBLE_DEMO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BUBBLE_DEMO_QEMU})
endif()
