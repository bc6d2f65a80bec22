# cmake -DTESAL=<path of the editor> -P StartAndQuit.cmake
# Starts the editor without a display in a fresh account, waits for its window, ends it
# with SIGTERM and checks the exit code and the log.
if(NOT TESAL)
  message(FATAL_ERROR "pass -DTESAL=<path of the editor>")
endif()
find_program(BASH bash REQUIRED)
execute_process(
  COMMAND ${BASH} ${CMAKE_CURRENT_LIST_DIR}/start_and_quit.sh ${TESAL}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the editor did not start and quit cleanly (${result})")
endif()
