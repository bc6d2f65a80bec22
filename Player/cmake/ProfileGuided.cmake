# Optimised GCC builds of the runtime can be guided by a profile (off by default: it compiles the
# runtime twice and plays scenes in between). A second build tree builds the runtime with
# counters and plays the benchmark's kinds of scene at other sizes than the benchmark measures
# (objects running action programs, moving, colliding with walls, tiles and slopes, and
# animating: the frame loop of every game) and the Starter sample game itself; this
# build then lays out, inlines and unrolls the runtime's code by what the counters saw. Code the
# scenes never ran is compiled as it would be without a profile.
#
# A file is compiled with the profile of its time: a clean build uses a fresh profile throughout,
# while an incremental build does not recompile unchanged files because the counts moved. Turn it
# on for release builds of the runtime.
option(TESSAL_PLAYER_PROFILE_GUIDED "Optimise the runtime by a profile of the benchmark scenes" OFF)
# Set only in the counting tree.
option(TESSAL_PLAYER_PROFILE_COUNTING "Build the runtime with profile counters" OFF)

set(PLAYER_PROFILED_TARGETS player_engine player_core)
set(PLAYER_PROFILE_FOLDER player-profile)

if(TESSAL_PLAYER_PROFILE_COUNTING)
  set(profile_dir ${CMAKE_BINARY_DIR}/${PLAYER_PROFILE_FOLDER})
  set(stamp ${CMAKE_BINARY_DIR}/${PLAYER_PROFILE_FOLDER}.stamp)
  # The counts are filed by object path below the build tree, so both trees name them alike.
  foreach(target ${PLAYER_PROFILED_TARGETS})
    target_compile_options(${target} PRIVATE
      -fprofile-generate=${profile_dir} -fprofile-update=single -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  endforeach()
  target_link_options(player_engine INTERFACE -fprofile-generate)
  # Counts add up over runs, so each run starts from none.
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile_dir}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $<TARGET_FILE:runtime_bench> train
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TESSAL_PLAYER_FRAMES=600
            XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xdg-data-profile
            $<TARGET_FILE:player> 0 ${CMAKE_SOURCE_DIR}/samples/Starter/data/project.json en_US
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS runtime_bench player
    COMMENT "Playing the benchmark scenes for the runtime's profile"
    VERBATIM)
  add_custom_target(player_profile DEPENDS ${stamp})
elseif(TESSAL_PLAYER_PROFILE_GUIDED AND TARGET runtime_bench AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  include(ExternalProject)
  set(counting_tree ${CMAKE_BINARY_DIR}/player-profile-counting)
  ExternalProject_Add(player_profile_counting
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${counting_tree}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DCMAKE_DISABLE_PRECOMPILE_HEADERS=${CMAKE_DISABLE_PRECOMPILE_HEADERS}
      -DTESSAL_EDITOR=OFF
      -DTESSAL_PLAYER_ASAN_TESTS=OFF
      -DTESSAL_PLAYER_PROFILE_COUNTING=ON
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target player_profile
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  foreach(target ${PLAYER_PROFILED_TARGETS})
    add_dependencies(${target} player_profile_counting)
    # Files the benchmark never links have no counts; they compile as without a profile.
    target_compile_options(${target} PRIVATE
      -fprofile-use=${counting_tree}/${PLAYER_PROFILE_FOLDER} -fprofile-partial-training
      -fprofile-prefix-path=${CMAKE_BINARY_DIR} -Wno-missing-profile)
  endforeach()
  # The tests reuse the core's precompiled header, and with it the profile options.
  if(TARGET player_tests)
    target_compile_options(player_tests PRIVATE -Wno-missing-profile)
  endif()
endif()
