# Helpers shared by every CMakeLists of the project.

# hollin_platform_module(<name> [DEPS <targets>...])
# Builds platform/<name>/*.cpp into the static library platform_<name>.
function(hollin_platform_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  add_library(platform_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(platform_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(platform_${name} PUBLIC ${ARG_DEPS})
endfunction()

# hollin_run_time_module(<target> SOURCES <files>... LIBS <targets>... FOR <library> PATH_MACRO <name>)
# Builds a shared module that <library> opens at run time (platform/engine/run_time_module.h), into
# the build's app/ folder beside the programs; <library> gets its path as PATH_MACRO and builds it with
# it. --no-undefined proves the module links none of the engine's code, whose singletons must exist
# once, in the program; it sees only the engine's headers.
function(hollin_run_time_module target)
  cmake_parse_arguments(ARG "" "FOR;PATH_MACRO" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}
                             $<TARGET_PROPERTY:nlohmann_json::nlohmann_json,INTERFACE_INCLUDE_DIRECTORIES>
                             $<TARGET_PROPERTY:glm::glm,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  # The sanitizer's type checks would name the engine's type info.
  if(HOLLIN_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  endif()
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden LIBRARY_OUTPUT_DIRECTORY
                                             ${PROJECT_BINARY_DIR}/app)
  target_compile_definitions(${ARG_FOR} PRIVATE ${ARG_PATH_MACRO}="$<TARGET_FILE:${target}>")
  add_dependencies(${ARG_FOR} ${target})
endfunction()

# The game's layers, lowest first. Each is one static library and links only the layers under it, so
# an include that reaches upward fails to link.
set(HOLLIN_FRAME_FOLDERS frame)
set(HOLLIN_MERGE_ENGINE_FOLDERS merge_engine)
set(HOLLIN_SAVE_FOLDERS save)
# These subsystems call each other in every direction, so they share one library.
set(HOLLIN_GAME_ONLY_FOLDERS ui merge_board economy conditions missions city shop liveops tutorial messaging
    debug)

# hollin_layer_library(<target> FOLDERS <folders>... DEPS <targets>...)
# Builds every .cpp of the folders into one static library; folders that hold no source yet are skipped.
function(hollin_layer_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(${target} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# Whole-archive linking, only where it is needed: scenes and prefabs register their builders from
# static initialisers that nothing else references, and such registrations live in frame/ (Start, boot,
# error and spinner scenes), save/ (splash, privacy consent, save conflict and force update) and the
# game folders (their screens). So these three are always linked whole, by every consumer alike (one
# library may not be linked both ways); merge_engine/ registers its types from a function the app calls
# and links normally. Executables and tests link the HOLLIN_*_LINK item of the highest layer they use.
set(HOLLIN_FRAME_LINK "$<LINK_LIBRARY:WHOLE_ARCHIVE,hollin_frame>")
set(HOLLIN_SAVE_LINK "$<LINK_LIBRARY:WHOLE_ARCHIVE,hollin_save>")
set(HOLLIN_GAME_LINK "$<LINK_LIBRARY:WHOLE_ARCHIVE,hollin_game>")

function(hollin_game_libraries)
  hollin_layer_library(hollin_frame FOLDERS ${HOLLIN_FRAME_FOLDERS} DEPS ${HOLLIN_PLATFORM_LIBRARIES})
  hollin_layer_library(hollin_merge_engine FOLDERS ${HOLLIN_MERGE_ENGINE_FOLDERS} DEPS ${HOLLIN_FRAME_LINK})
  hollin_layer_library(hollin_save FOLDERS ${HOLLIN_SAVE_FOLDERS} DEPS ${HOLLIN_FRAME_LINK})
  hollin_layer_library(hollin_game FOLDERS ${HOLLIN_GAME_ONLY_FOLDERS} DEPS hollin_merge_engine
                       ${HOLLIN_SAVE_LINK})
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
