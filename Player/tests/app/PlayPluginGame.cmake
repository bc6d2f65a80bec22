# Plays the plug-in game twice with the player program itself, headless. Its JavaScript plug-in
# counts every tick into its own state and into variable 3000. At 20 ticks the object opens a
# message window that holds the game for half a second (30 ticks) and closes by itself; its link
# on to saving asks for 25 ticks only, so a count of 45 or more shows that the window held it.
# Then the game saves and quits (system switches 6 and 12).
# A second plug-in finds the running scene's front layer through Vexa.sceneInstances, the same
# object by index and by the scene record's layer index, sets its opacity to 200 and reads it back
# into variable 3004; it counts the runner's actions (3) into 3005 and the player slots (4) into 3006.
# It adds a rectangle and the game's 16 x 8 picture to that layer; ten ticks later the layer still
# holds both (3007 = 1); the picture's width goes to 3008, and a picture named outside the game
# folder is refused (3009 = 1).
# When its message opens, the runner makes a second runner at (300, 100), once per run.
#   Run 1: the save holds the count in variable 3000 and in the plug-in's "scriptPluginInternals".
#   Run 2 loads that save first: the plug-in's initialize gets the saved state and writes the count
#   to variable 3001; the hostile text in the state comes back as it was (3003 = 1) and never ran
#   as code (3002 = 0). The runner made in run 1 comes back with the load, so run 2's save holds
#   one runner more than run 1's.
# Arguments: -DPLAYER=<program> -DGAME=<game folder> -DDATA_HOME=<folder for saves and logs>
get_filename_component(name "${GAME}" NAME)
set(copy "${DATA_HOME}/games/${name}")
file(REMOVE_RECURSE "${DATA_HOME}")
file(COPY "${GAME}/" DESTINATION "${copy}")
# The window's font: the packaged DejaVu font as the game's own.
file(MAKE_DIRECTORY "${copy}/fonts")
file(COPY_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "${copy}/fonts/DejaVuSans.ttf")
include(${CMAKE_CURRENT_LIST_DIR}/PlayGameHeadless.cmake)
set(save "${DATA_HOME}/${name}/save/play_0.json")

# How many saved objects of the scene are of the object id, in the variable named by out.
function(saved_object_count text id out)
  string(JSON list GET "${text}" initObjDataList)
  string(JSON count LENGTH "${list}")
  set(found 0)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON entryId GET "${list}" ${i} id)
      if(entryId EQUAL ${id})
        math(EXPR found "${found} + 1")
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The value of a common variable in the save text, in the variable named by out.
function(saved_variable text id out)
  string(JSON list GET "${text}" playData variableList)
  string(JSON count LENGTH "${list}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON entry GET "${list}" ${i})
    string(JSON entryId GET "${entry}" id)
    if(entryId EQUAL ${id})
      string(JSON value GET "${entry}" value)
      string(REGEX REPLACE "\\.0+$" "" value "${value}")
      set(${out} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the save lacks variable ${id}: ${text}")
endfunction()

play_game_headless("${PLAYER}" "${copy}/data/project.json" "${DATA_HOME}")
if(NOT EXISTS "${save}")
  message(FATAL_ERROR "the first run wrote no save (${save}): the window did not close or the plug-in did not count")
endif()
file(READ "${save}" first)
saved_variable("${first}" 3000 ticks)
if(ticks LESS 45)
  message(FATAL_ERROR "the game saved after ${ticks} ticks: the message window did not hold it for its half second")
endif()
saved_variable("${first}" 3004 opacity)
saved_variable("${first}" 3005 actions)
saved_variable("${first}" 3006 slots)
if(NOT opacity EQUAL 200 OR NOT actions EQUAL 3 OR NOT slots EQUAL 4)
  message(FATAL_ERROR "the layer plug-in read opacity ${opacity}, ${actions} actions and ${slots} slots (200, 3, 4 expected)")
endif()
saved_variable("${first}" 3007 kept)
saved_variable("${first}" 3008 width)
saved_variable("${first}" 3009 refused)
if(NOT kept EQUAL 1 OR NOT width EQUAL 16 OR NOT refused EQUAL 1)
  message(FATAL_ERROR "the plug-in's own nodes: kept ${kept}, picture width ${width}, outside picture refused ${refused} (1, 16, 1 expected)")
endif()
string(JSON internals GET "${first}" scriptPluginInternals)
string(JSON savedCount GET "${internals}" 1 count)
if(NOT savedCount EQUAL ticks)
  message(FATAL_ERROR "the saved plug-in state ${internals} does not hold the count ${ticks}")
endif()

play_game_headless("${PLAYER}" "${copy}/data/project.json" "${DATA_HOME}")
file(READ "${save}" second)
saved_variable("${second}" 3001 restored)
saved_variable("${second}" 3002 spliced)
saved_variable("${second}" 3003 kept)
if(NOT restored EQUAL ticks)
  message(FATAL_ERROR "the loaded plug-in restored ${restored} into variable 3001, ${ticks} expected")
endif()
if(NOT kept EQUAL 1 OR NOT spliced EQUAL 0)
  message(FATAL_ERROR "the plug-in's state did not come back as data (kept ${kept}, spliced code ran ${spliced})")
endif()
saved_object_count("${first}" 1 runnersFirst)
saved_object_count("${second}" 1 runnersSecond)
math(EXPR runnersExpected "${runnersFirst} + 1")
if(NOT runnersFirst EQUAL 2 OR NOT runnersSecond EQUAL runnersExpected)
  message(FATAL_ERROR "runners saved: ${runnersFirst} in run 1 (2 expected), ${runnersSecond} in run 2 (${runnersExpected} expected): the runner made in run 1 did not come back with the load")
endif()
