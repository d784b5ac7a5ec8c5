# Helpers shared by every CMakeLists of the project.

set(HOLLIN_GAME_FOLDERS frame merge_engine save ui merge_board economy conditions missions city shop
    liveops tutorial messaging debug)

# hollin_platform_module(<name> [DEPS <targets>...])
# Builds platform/<name>/*.cpp into the static library platform_<name>.
function(hollin_platform_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  add_library(platform_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(platform_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(platform_${name} PUBLIC ${ARG_DEPS})
endfunction()

# The game's folders form one library; folders that hold no source yet are skipped.
function(hollin_game_library)
  set(sources "")
  foreach(folder IN LISTS HOLLIN_GAME_FOLDERS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(hollin_game STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(hollin_game PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(hollin_game PUBLIC ${HOLLIN_PLATFORM_LIBRARIES})
endfunction()

# hollin_test_folder(<folder> [LIBS <targets>...])
# One test executable per folder of tests/, registered with CTest.
function(hollin_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target tests_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE HOLLIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "HOLLIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
