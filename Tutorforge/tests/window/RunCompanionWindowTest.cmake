# Runs the companion's window test as the editor's window test runs: a home of its own, QML
# errors fail it. The companion ends its process with exit code 0 when its editor goes away,
# so only a run that reaches its totals without a failure passes.
include(${CMAKE_CURRENT_LIST_DIR}/../../../Editor/tests/e2e/RunInFreshHome.cmake)
if(NOT totals MATCHES "Totals: [0-9]+ passed, 0 failed")
  message(FATAL_ERROR "the companion's window test did not finish")
endif()
