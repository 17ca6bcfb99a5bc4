# Run by CPack on the staged files, before it packs them (CPACK_PRE_BUILD_SCRIPTS).
# The installed programs lose the compilers' version notes (.comment) and
# the empty .note section, as Debian's own packages do; the build ids stay.
file(GLOB_RECURSE velorin_staged_programs LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/bin/*")
if(NOT velorin_staged_programs)
  message(FATAL_ERROR "no staged programs under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS velorin_staged_programs)
  execute_process(COMMAND "${CPACK_VELORIN_OBJCOPY}" --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
