# Runs the window test with an empty home: no recent projects, no stored placements. A QML error
# that the window only logs (a call of a method that does not exist, a name that is not defined,
# a picture file that is not there, a picture address whose binding feeds itself) fails the test
# as well.
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/runtime)
file(CHMOD ${HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# The window's log, tens of megabytes, goes to a file beside the home and is searched line by
# line: held in one text, its search alone took minutes.
set(LOG ${HOME}.log)
# Every warning is kept: past the test library's default limit later ones would be dropped unseen.
execute_process(COMMAND ${TEST} -maxwarnings 0 -input ${INPUT} -import ${IMPORT}
  RESULT_VARIABLE result OUTPUT_FILE ${LOG} ERROR_FILE ${LOG})
if(NOT result EQUAL 0)
  file(READ ${LOG} log)
  message("${log}")
  message(FATAL_ERROR "the window test failed (${result})")
endif()
# Later Qt throws a TypeError where this one warns of incompatible arguments.
file(STRINGS ${LOG} errors ENCODING UTF-8
     REGEX "TypeError|ReferenceError|is not a function|Passing incompatible arguments|QML Image: Cannot open|QML Image: Binding loop")
if(errors)
  string(REPLACE ";" "\n" errors "${errors}")
  message(FATAL_ERROR "the window logged QML errors:\n${errors}")
endif()
file(STRINGS ${LOG} totals ENCODING UTF-8 REGEX "^Totals: ")
message("${totals} (the whole log: ${LOG})")
