# bubble_demo_harden(TARGET): the hardening that Debian gives its own packages, added to an
# interface target that the project's targets link. Each flag is added only where the toolchain
# and target take it: control-flow protection exists on x86 alone, and stack clash protection
# not on every architecture.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

function(bubble_demo_harden target)
  if(MSVC)
    # /GS (the stack protector) and ASLR are on by default; add control-flow guard.
    target_compile_options(${target} INTERFACE /guard:cf)
    target_link_options(${target} INTERFACE /guard:cf)
    return()
  endif()
  # The C library's checked variants of the string and memory routines, which need optimisation.
  target_compile_definitions(${target} INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "BUBBLE_DEMO_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      target_compile_options(${target} INTERFACE ${flag})
    endif()
  endforeach()
  # Read-only relocations, bound at start, so that no pointer table stays writable.
  check_linker_flag(CXX "LINKER:-z,relro,-z,now" BUBBLE_DEMO_HAS_RELRO_NOW)
  if(BUBBLE_DEMO_HAS_RELRO_NOW)
    target_link_options(${target} INTERFACE "LINKER:-z,relro,-z,now")
  endif()
endfunction()
