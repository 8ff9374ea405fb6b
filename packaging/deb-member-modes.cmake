# Run by cpack after it makes its packages (CPACK_POST_BUILD_SCRIPTS): gives each member of a .deb
# the mode 100644 in the archive's index, as dpkg-deb gives it. CPack copies each member's mode
# from the file it wrote, which the umask decides: 100664 under umask 002, where the same members
# would otherwise make a package of other bytes. Needs dd (coreutils).
find_program(DD dd REQUIRED)
set(mode "100644  ")
file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/member-mode "${mode}")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE ${package} size)
  # An ar archive: its magic, then each member's 60-byte header (the mode at byte 40, the size at
  # 48, in ASCII) and its bytes, padded to an even length.
  set(at 8)
  while(at LESS size)
    file(READ ${package} header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 member_mode)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$" OR NOT member_mode MATCHES "^100[0-7][0-7][0-7]  $")
      message(FATAL_ERROR "${package}: no ar member header at byte ${at}")
    endif()
    if(NOT member_mode STREQUAL mode)
      math(EXPR mode_at "${at} + 40")
      execute_process(COMMAND ${DD} of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
                      INPUT_FILE ${CPACK_TOPLEVEL_DIRECTORY}/member-mode COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
