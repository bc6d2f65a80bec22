# Plays the physics game with the player program itself, headless, and checks the state it
# writes when it ends: the box dropped from scene y 200 rests on the tile floor at y 320 (its
# centre 16 above it), the rope hangs below the pinned hook at (150, 100), the motor that no
# key drives has turned the bar, and the explosion tied to the plank that is pinned turned by 30
# degrees has thrown the crate beside it: its narrow band of rays meets the crate only when cast
# from the point of the plank it is tied to.
# Arguments: -DPLAYER=<program> -DGAME=<game folder> -DDATA_HOME=<folder for saves and logs>
set(state "${DATA_HOME}/physics-state.json")
file(REMOVE "${state}")
file(MAKE_DIRECTORY "${DATA_HOME}")
set(ENV{TESSAL_PLAYER_STATE_OUT} "${state}")
include(${CMAKE_CURRENT_LIST_DIR}/PlayGameHeadless.cmake)
play_game_headless("${PLAYER}" "${GAME}/data/project.json" "${DATA_HOME}" 300)
if(NOT EXISTS "${state}")
  message(FATAL_ERROR "the player wrote no state to ${state}")
endif()
file(READ "${state}" text)

# The entry of a scene part, in the variable named by out.
function(entry_of id out)
  string(JSON count LENGTH "${text}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON entry GET "${text}" ${i})
    string(JSON part GET "${entry}" scenePartId)
    if(part EQUAL ${id})
      set(${out} "${entry}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the state has no scene part ${id}: ${text}")
endfunction()

# Whole units of a JSON number, for CMake's integer comparisons.
function(whole value out)
  string(REGEX REPLACE "\\..*$" "" integer "${value}")
  set(${out} "${integer}" PARENT_SCOPE)
endfunction()

entry_of(10 box)
string(JSON y GET "${box}" y)
whole("${y}" y)
if(y LESS 302 OR y GREATER 305)
  message(FATAL_ERROR "the box does not rest on the floor: its centre is at y ${y}, not 304")
endif()

entry_of(11 rope)
string(JSON points LENGTH "${rope}" pointList)
if(points LESS 2)
  message(FATAL_ERROR "the rope has ${points} segments: ${rope}")
endif()
math(EXPR last "${points} - 1")
set(previous 100)
foreach(i RANGE ${last})
  string(JSON x GET "${rope}" pointList ${i} x)
  string(JSON y GET "${rope}" pointList ${i} y)
  whole("${x}" x)
  whole("${y}" y)
  if(y LESS_EQUAL previous OR x LESS 145 OR x GREATER 155)
    message(FATAL_ERROR "the rope does not hang below its pin: segment ${i} at (${x}, ${y}): ${rope}")
  endif()
  set(previous ${y})
endforeach()

entry_of(14 bar)
string(JSON rotation GET "${bar}" rotation)
whole("${rotation}" rotation)
if(rotation GREATER -10 AND rotation LESS 10)
  message(FATAL_ERROR "the motor did not turn the bar: its rotation is ${rotation}")
endif()

entry_of(19 crate)
string(JSON x GET "${crate}" x)
string(JSON y GET "${crate}" y)
whole("${x}" x)
whole("${y}" y)
if(x GREATER 545 OR x LESS 400 OR y LESS 313 OR y GREATER 316)
  message(FATAL_ERROR "the explosion did not throw the crate left along the floor from x 555: it is at (${x}, ${y})")
endif()
