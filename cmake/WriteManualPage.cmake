# cmake -DPROGRAM=velorin-cli -DTEMPLATE=… -DVERSION=… -DSETTINGS_FILE=… -DOUTPUT=… -P WriteManualPage.cmake
# Writes the manual page of velorin-cli: the template, with the section of
# commands that the program writes from its own option tables.
execute_process(COMMAND "${PROGRAM}" --manual-page-commands
  OUTPUT_VARIABLE COMMANDS COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${COMMANDS}" COMMANDS)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
