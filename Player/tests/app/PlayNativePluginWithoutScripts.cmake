# Plays the plug-in game with the player program itself, headless, with a native plug-in listed
# in its data/nativePlugins.json, while the program's address space is too small for the script
# engine to start (the rest of the program fits). The game's scripts then do nothing, but the
# native plug-in is still loaded: it writes its mark at its initialize.
# Arguments: -DPLAYER=<program> -DGAME=<game folder> -DNATIVE_PLUGIN=<library> -DDATA_HOME=<folder>
get_filename_component(name "${GAME}" NAME)
set(copy "${DATA_HOME}/games/${name}")
file(REMOVE_RECURSE "${DATA_HOME}")
file(COPY "${GAME}/" DESTINATION "${copy}")
file(MAKE_DIRECTORY "${copy}/plugins/linux")
file(COPY_FILE "${NATIVE_PLUGIN}" "${copy}/plugins/linux/marker.so")
file(SHA256 "${copy}/plugins/linux/marker.so" digest)
file(WRITE "${copy}/data/nativePlugins.json"
  "{\"nativePluginList\": [{\"filename\": \"marker.so\", \"sha256\": \"${digest}\"}]}")
set(mark "${DATA_HOME}/native-plugin-mark")
set(ENV{TESSAL_TEST_NATIVE_PLUGIN_MARK} "${mark}")
include(${CMAKE_CURRENT_LIST_DIR}/PlayGameHeadless.cmake)
# 1 GiB of address space: the script engine reserves more than that at its start.
set(PLAYER_LAUNCHER prlimit --as=1073741824)
play_game_headless("${PLAYER}" "${copy}/data/project.json" "${DATA_HOME}" 600)
if(NOT PLAYER_ERRORS MATCHES "the script engine could not be started")
  message(FATAL_ERROR "the script engine started after all, so this run shows nothing:\n${PLAYER_ERRORS}")
endif()
if(NOT EXISTS "${mark}")
  message(FATAL_ERROR "the game without its script engine did not load its native plug-in:\n${PLAYER_ERRORS}")
endif()
