# Plays the script game with the player program itself, headless, and checks what its scripts
# left in the save the game writes before it quits:
#   variable 2000 from the first flow link's assignment script ("6 * 7"),
#   variable 2001 from an assignment script after a script command that ran three times, reading
#   values that "plugins/prepare.js" and "plugins/init.js" define (3 * 100 + 2);
# the object reaches those commands only through a link whose condition is a script, and it saves
# and quits in a common action whose link, its ends blank as the editor writes them, holds once
# variable 2001 has its value.
# Arguments: -DPLAYER=<program> -DGAME=<game folder> -DDATA_HOME=<folder for saves and logs>
get_filename_component(name "${GAME}" NAME)
file(REMOVE_RECURSE "${DATA_HOME}/${name}")
include(${CMAKE_CURRENT_LIST_DIR}/PlayGameHeadless.cmake)
play_game_headless("${PLAYER}" "${GAME}/data/project.json" "${DATA_HOME}")
set(save "${DATA_HOME}/${name}/save/play_0.json")
if(NOT EXISTS "${save}")
  message(FATAL_ERROR "the game wrote no save (${save}): its scripts did not run")
endif()
file(READ "${save}" text)
foreach(variable "2000,\"value\":42" "2001,\"value\":302")
  if(NOT text MATCHES "\"id\":${variable}(\\.0)?[,}]")
    message(FATAL_ERROR "the save lacks variable ${variable}: ${text}")
  endif()
endforeach()
