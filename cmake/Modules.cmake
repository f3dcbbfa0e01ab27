# Shared compile settings and the helpers that turn a source folder into a library.
# Every engine module and game subsystem is its own static library, so a module builds
# and tests on its own while its neighbours are being written.

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  -Werror)
if(WHEELCHAIR_SANITIZE)
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# engine_module(NAME [DEPS target...]): engine/NAME/*.cpp -> engine_NAME.
function(engine_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(engine_${name} STATIC ${sources})
    target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR}/engine/include)
    target_link_libraries(engine_${name} PUBLIC project_options ${M_DEPS})
  else()
    add_library(engine_${name} INTERFACE)
    target_include_directories(engine_${name} INTERFACE ${PROJECT_SOURCE_DIR}/engine/include)
    target_link_libraries(engine_${name} INTERFACE project_options ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ENGINE_MODULES engine_${name})
endfunction()

# game_module(NAME [DEPS target...]): game/NAME/*.cpp -> game_NAME. Game code sees the
# engine's public headers and the game folder, never the engine's sources.
function(game_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(game_${name} STATIC ${sources})
    target_include_directories(game_${name} PUBLIC ${PROJECT_SOURCE_DIR}/game)
    target_link_libraries(game_${name} PUBLIC project_options ${M_DEPS})
  else()
    add_library(game_${name} INTERFACE)
    target_include_directories(game_${name} INTERFACE ${PROJECT_SOURCE_DIR}/game)
    target_link_libraries(game_${name} INTERFACE project_options ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY GAME_MODULES game_${name})
endfunction()

# add_subdirectories_with_lists(): every child folder that has a CMakeLists.txt, sorted.
function(add_subdirectories_with_lists)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
