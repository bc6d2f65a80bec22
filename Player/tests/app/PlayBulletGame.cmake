# Plays the bullet game with the player program itself, headless. The shooter's link to its
# firing action holds while its script condition does; its bullet removes the target, whose
# disappearance runs an assignment script (variable 2000 = 6 * 7), requests a save and ends
# the game. With -DSHOOT=false the condition never holds: the game runs to its frame bound
# and writes no save.
# Arguments: -DPLAYER=<program> -DGAME=<game folder> -DDATA_HOME=<folder for saves and logs> -DSHOOT=true|false
get_filename_component(name "${GAME}" NAME)
set(copy "${DATA_HOME}/games/${name}-${SHOOT}")
file(REMOVE_RECURSE "${DATA_HOME}")
file(COPY "${GAME}/" DESTINATION "${copy}")
file(WRITE "${copy}/plugins/init.js" "var tessalShoot = ${SHOOT};\n")
include(${CMAKE_CURRENT_LIST_DIR}/PlayGameHeadless.cmake)
play_game_headless("${PLAYER}" "${copy}/data/project.json" "${DATA_HOME}")
set(save "${DATA_HOME}/${name}-${SHOOT}/save/play_0.json")
if(NOT SHOOT)
  if(EXISTS "${save}")
    message(FATAL_ERROR "the shooter fired although its script condition is false: ${save}")
  endif()
  return()
endif()
if(NOT EXISTS "${save}")
  message(FATAL_ERROR "the game wrote no save (${save}): the bullet did not remove the target")
endif()
file(READ "${save}" text)
if(NOT text MATCHES "\"id\":2000,\"value\":42(\\.0)?[,}]")
  message(FATAL_ERROR "the save lacks variable 2000 = 42 from the target's disappearance: ${text}")
endif()
