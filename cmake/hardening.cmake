# bubble_demo_harden(TARGET): the hardening that Debian gives its own packages, added to an
# interface target that the project's targets link. Each flag goes where the toolchain and the
# target take it, decided from what CMake already knows rather than by test compiles, each of
# which would add a compile and a link to every configure, the run command's included.
function(bubble_demo_harden target)
  if(MSVC)
    # The stack protector (/GS) and address space randomisation are on by default.
    target_compile_options(${target} INTERFACE /guard:cf)
    target_link_options(${target} INTERFACE /guard:cf)
    return()
  endif()
  set(id ${CMAKE_CXX_COMPILER_ID})
  set(version ${CMAKE_CXX_COMPILER_VERSION})
  # The C library's checked string and memory routines, which need optimisation to work.
  target_compile_definitions(${target} INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  target_compile_options(${target} INTERFACE -fstack-protector-strong)
  if((id STREQUAL "GNU" AND version VERSION_GREATER_EQUAL 8)
     OR (id STREQUAL "Clang" AND version VERSION_GREATER_EQUAL 11))
    target_compile_options(${target} INTERFACE -fstack-clash-protection)
  endif()
  # Control-flow protection exists on x86 alone.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$"
     AND id MATCHES "^(GNU|Clang)$")
    target_compile_options(${target} INTERFACE -fcf-protection)
  endif()
  # ELF programs: relocations read-only, and bound at start so that none stays writable.
  if(NOT APPLE AND NOT WIN32)
    target_link_options(${target} INTERFACE "LINKER:-z,relro,-z,now")
  endif()
endfunction()
