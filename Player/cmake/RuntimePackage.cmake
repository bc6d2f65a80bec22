# The runtime package a game build unpacks into every game folder: the built player with its own
# files (Player/resources, the debug menu's font and the games' built-in font) below one top
# folder "player/", zipped as "resource/runtime.zip" beside the editor. The packed player is stripped of its symbols and debug
# information; the one in bin/ keeps them (it carries the same build id) for debugging what a
# shipped game did.
set(RUNTIME_PACKAGE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resource/runtime.zip)
set(RUNTIME_STAGE ${CMAKE_CURRENT_BINARY_DIR}/runtime-package)
file(MAKE_DIRECTORY ${RUNTIME_STAGE})
file(GLOB_RECURSE runtime_resource_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/*)
add_custom_command(OUTPUT ${RUNTIME_PACKAGE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${RUNTIME_STAGE}/player
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RUNTIME_STAGE}/player ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resource
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:player> ${RUNTIME_STAGE}/player/
  COMMAND ${CMAKE_STRIP} ${RUNTIME_STAGE}/player/$<TARGET_FILE_NAME:player>
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/resources ${RUNTIME_STAGE}/player
  COMMAND ${CMAKE_COMMAND} -E copy ${PLAYER_MENU_FONT} ${RUNTIME_STAGE}/player/${PLAYER_MENU_FONT_NAME}
  COMMAND ${CMAKE_COMMAND} -E copy ${PLAYER_BUILT_IN_FONT} ${RUNTIME_STAGE}/player/${PLAYER_BUILT_IN_FONT_NAME}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${RUNTIME_PACKAGE} --format=zip -- player
  WORKING_DIRECTORY ${RUNTIME_STAGE}
  DEPENDS player ${runtime_resource_files} ${PLAYER_MENU_FONT} ${PLAYER_BUILT_IN_FONT}
  COMMENT "Packing the runtime for game builds")
add_custom_target(player_runtime_package ALL DEPENDS ${RUNTIME_PACKAGE})

# The editor builds the sample game with encryption and a native plug-in into a folder, and the
# folder's own player plays it without a window, reading its encrypted project data and pictures
# and loading the plug-in.
if(BUILD_TESTING AND TARGET editor_build_game)
  add_test(NAME player_plays_built_starter
    COMMAND ${CMAKE_COMMAND} -DBUILD_GAME=$<TARGET_FILE:editor_build_game>
            -DSAMPLE=${CMAKE_SOURCE_DIR}/samples/Starter -DWORK=${CMAKE_CURRENT_BINARY_DIR}/built-starter
            -DREADELF=${CMAKE_READELF} -DNATIVE_PLUGIN=$<TARGET_FILE:player_test_native_plugin>
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/PlayBuiltGame.cmake)
  set(built_home ${CMAKE_CURRENT_BINARY_DIR}/built-starter-home)
  set_tests_properties(player_plays_built_starter PROPERTIES TIMEOUT 240 ENVIRONMENT
    "TESSAL_PLAYER_FRAMES=300;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;QT_QPA_PLATFORM=offscreen;HOME=${built_home};XDG_DATA_HOME=${built_home}/data;XDG_CONFIG_HOME=${built_home}/config;XDG_CACHE_HOME=${built_home}/cache")
endif()
