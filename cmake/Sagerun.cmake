# Helpers shared by every area of the build.
#
# Assets are built into ${GAME_DIR} by custom targets; each area registers its
# target with sagerun_register_assets() and the aggregate target `game_folder`
# depends on all of them (and on the executables placed there).

define_property(GLOBAL PROPERTY SAGERUN_ASSET_TARGETS
  BRIEF_DOCS "targets that put files into the game folder"
  FULL_DOCS "targets that put files into the game folder")

function(sagerun_register_assets)
  set_property(GLOBAL APPEND PROPERTY SAGERUN_ASSET_TARGETS ${ARGN})
endfunction()

function(sagerun_finish_game_folder)
  get_property(targets GLOBAL PROPERTY SAGERUN_ASSET_TARGETS)
  add_custom_target(game_folder ALL)
  if(targets)
    add_dependencies(game_folder ${targets})
  endif()
endfunction()

# Tests register with CTest through gtest_discover_tests; they need the game
# folder built first, so every test executable depends on game_folder.
function(sagerun_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SAGERUN_GAME_DIR="${GAME_DIR}"
    SAGERUN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Headless drivers are set by TestEnvironment.cpp inside the program, so
  # they also hold when a test program is run by hand.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
