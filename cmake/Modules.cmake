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

# source_module(PREFIX NAME INCLUDE_DIR [DEPS target...]): the folder's *.cpp -> PREFIX_NAME, a
# static library (an interface one while the folder has no sources yet).
function(source_module prefix name include_dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set(target ${prefix}_${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC project_options ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE project_options ${M_DEPS})
  endif()
  string(TOUPPER ${prefix} kind)
  set_property(GLOBAL APPEND PROPERTY ${kind}_MODULES ${target})
endfunction()

# engine_module(NAME [DEPS target...]): engine/NAME/*.cpp -> engine_NAME.
function(engine_module name)
  source_module(engine ${name} ${PROJECT_SOURCE_DIR}/engine/include ${ARGN})
endfunction()

# game_module(NAME [DEPS target...]): game/NAME/*.cpp -> game_NAME. Game code sees the engine's
# public headers (through its engine dependencies) and the game folder, never engine sources.
function(game_module name)
  source_module(game ${name} ${PROJECT_SOURCE_DIR}/game ${ARGN})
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
