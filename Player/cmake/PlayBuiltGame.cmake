# Builds a copy of the sample game with encryption and a native plug-in (BUILD_GAME,
# NATIVE_PLUGIN), checks which files of the game folder are encrypted, that it lists the plug-in
# with its digest and that its player is stripped (READELF), and plays the folder with the player
# it holds, which loads the plug-in.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/project)
file(COPY ${SAMPLE} DESTINATION ${WORK}/project)
get_filename_component(name ${SAMPLE} NAME)
set(game ${WORK}/game)
# A native plug-in of the project, which the built game lists and loads.
file(MAKE_DIRECTORY ${WORK}/project/${name}/plugins/linux)
file(COPY_FILE ${NATIVE_PLUGIN} ${WORK}/project/${name}/plugins/linux/marker.so)
execute_process(COMMAND ${BUILD_GAME} ${WORK}/project/${name}/Game.tslproject ${game} --encrypt
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game build failed (${result})")
endif()

function(expect_tag file wanted)
  # "enc" is 65 6e 63.
  file(READ ${game}/${file} head LIMIT 3 HEX)
  if(wanted AND NOT head STREQUAL "656e63")
    message(FATAL_ERROR "${file} is not encrypted")
  elseif(NOT wanted AND head STREQUAL "656e63")
    message(FATAL_ERROR "${file} is encrypted")
  endif()
endfunction()
foreach(file data/project.json img/001.png img/002.png)
  expect_tag(${file} TRUE)
endforeach()
foreach(file data/info.json audio/bgm001.wav audio/se001.wav img/logo_en_US.png player)
  expect_tag(${file} FALSE)
endforeach()
# The spinner's SpriteStudio animation ships as its converted file and image, encrypted; the
# project's own files stay behind.
foreach(file animations/001/spin.ssbp animations/001/spin.png)
  expect_tag(${file} TRUE)
endforeach()
foreach(file animations/001/spin.sspj animations/001/spin.ssae animations/001/spin.ssce)
  if(EXISTS ${game}/${file})
    message(FATAL_ERROR "${file} of the SpriteStudio project was shipped")
  endif()
endforeach()

# The game ships a player without symbols or debug information.
execute_process(COMMAND ${READELF} -S --wide ${game}/player OUTPUT_VARIABLE sections RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game's player is not a program readelf reads (${result})")
endif()
if(sections MATCHES "\\.debug_info|\\.symtab")
  message(FATAL_ERROR "the game's player is not stripped")
endif()

foreach(file plugins/linux/marker.so data/nativePlugins.json)
  expect_tag(${file} FALSE)
endforeach()
file(READ ${game}/data/nativePlugins.json list)
file(SHA256 ${game}/plugins/linux/marker.so digest)
if(NOT list STREQUAL "{\"nativePluginList\":[{\"filename\":\"marker.so\",\"sha256\":\"${digest}\"}]}")
  message(FATAL_ERROR "the game's native plug-in list is not the plug-in's: ${list}")
endif()

set(ENV{TESSAL_TEST_NATIVE_PLUGIN_MARK} ${WORK}/native-plugin-mark)
execute_process(COMMAND ${game}/player 0 ${game}/data/project.json en_US
  RESULT_VARIABLE result ERROR_VARIABLE errors)
message("${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the built game did not play (${result})")
endif()
if(errors MATCHES "does not decode")
  message(FATAL_ERROR "the built game's pictures were not decrypted")
endif()
if(NOT EXISTS ${WORK}/native-plugin-mark)
  message(FATAL_ERROR "the built game did not load its native plug-in")
endif()
if(errors MATCHES "the SpriteStudio animation")
  message(FATAL_ERROR "the built game did not read its SpriteStudio animation")
endif()
