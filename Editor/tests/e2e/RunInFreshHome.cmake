# Runs the window test with an empty home: no recent projects, no stored placements.
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/runtime)
file(CHMOD ${HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${TEST} -input ${INPUT} -import ${IMPORT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the window test failed (${result})")
endif()
