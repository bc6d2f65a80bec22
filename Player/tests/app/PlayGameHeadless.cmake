# Plays a game with the player program itself, headless (offscreen video, dummy sound, a fixed
# random seed), saves and logs going under data_home, for at most 1200 frames or the number given
# after data_home; fails when the program ends badly or cannot read a file of the game. The
# program is started through PLAYER_LAUNCHER when that is set (a command and its arguments); what
# it wrote to its error output is left in PLAYER_ERRORS.
function(play_game_headless player project_file data_home)
  set(frames 1200)
  if(ARGC GREATER 3)
    set(frames ${ARGV3})
  endif()
  set(ENV{TESSAL_PLAYER_FRAMES} ${frames})
  # The same random numbers in every run.
  set(ENV{TESSAL_PLAYER_SEED} 1)
  set(ENV{SDL_VIDEODRIVER} offscreen)
  set(ENV{SDL_AUDIODRIVER} dummy)
  set(ENV{XDG_DATA_HOME} "${data_home}")
  execute_process(COMMAND ${PLAYER_LAUNCHER} "${player}" 0 "${project_file}" en_US
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  set(PLAYER_ERRORS "${errors}" PARENT_SCOPE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "player ended with ${status}:\n${errors}")
  endif()
  if(errors MATCHES "Could not read")
    message(FATAL_ERROR "player could not read a file of the game:\n${errors}")
  endif()
endfunction()
