# Cross-compiles for another Debian architecture with Debian's cross compiler for it, and runs the
# results under qemu's user-mode emulator. BUBBLE_DEMO_ARCH names the architecture as Debian does;
# the cross presets take it from their own name.
#
# Debian packages: g++-<triplet> (g++-aarch64-linux-gnu, ...) and qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BUBBLE_DEMO_ARCH)

# Each architecture: its GNU triplet, as Debian's cross compiler is named, and qemu's name for
# its processor.
set(arm64 aarch64-linux-gnu aarch64)
set(armel arm-linux-gnueabi arm)
set(armhf arm-linux-gnueabihf arm)
set(i386 i686-linux-gnu i386)
set(mips64el mips64el-linux-gnuabi64 mips64el)
set(ppc64el powerpc64le-linux-gnu ppc64le)
set(riscv64 riscv64-linux-gnu riscv64)
set(s390x s390x-linux-gnu s390x)
if(NOT DEFINED "${BUBBLE_DEMO_ARCH}" OR NOT BUBBLE_DEMO_ARCH MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "BUBBLE_DEMO_ARCH is \"${BUBBLE_DEMO_ARCH}\"; set it to one of: arm64 armel "
                      "armhf i386 mips64el ppc64el riscv64 s390x")
endif()
list(GET ${BUBBLE_DEMO_ARCH} 0 triplet)
list(GET ${BUBBLE_DEMO_ARCH} 1 qemu_cpu)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${triplet}")

find_program(BUBBLE_DEMO_CROSS_CXX ${triplet}-g++)
if(NOT BUBBLE_DEMO_CROSS_CXX)
  message(FATAL_ERROR "${triplet}-g++ was not found. Install it (Debian: apt-get install "
                      "g++-${triplet}).")
endif()
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${BUBBLE_DEMO_CROSS_CXX})

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is static, so that qemu runs it without the target's C library on hand.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(BUBBLE_DEMO_EMULATOR_PACKAGE qemu-user-static)
find_program(BUBBLE_DEMO_QEMU qemu-${qemu_cpu}-static)
if(BUBBLE_DEMO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BUBBLE_DEMO_QEMU})
endif()
