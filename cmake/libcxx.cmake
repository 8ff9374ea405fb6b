# Builds with clang++ and LLVM's C++ library, libc++, the one that Apple's toolchain uses, in
# place of GCC's libstdc++. Debian packages: clang libc++-dev libc++abi-dev.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
