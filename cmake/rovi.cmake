# rovi_library(<name> <folder> [more files...] [EXCLUDE files...])
# Builds a static library from every .cpp directly in <folder> plus the extra files.
function(rovi_library name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*/*.cpp)
  if(folder STREQUAL "platform" OR folder STREQUAL "framework")
    # sub-folders of these are libraries of their own
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(extra ${ARG_UNPARSED_ARGUMENTS})
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/${extra})
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT srcs)
    # A folder whose code has not arrived yet still gives a (empty) library.
    set(empty ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
    file(WRITE ${empty} "")
    set(srcs ${empty})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# rovi_test(<folder> <libraries...>): one test executable for tests/<folder>.
# Tests of folders that open a GL context pass NOLEAKS: Mesa leaks on its own.
function(rovi_test folder)
  cmake_parse_arguments(ARG "NOLEAKS" "" "" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe test_${folder})
  if(ARG_NOLEAKS)
    list(APPEND srcs ${CMAKE_CURRENT_SOURCE_DIR}/support/noleaks.cpp)
  endif()
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${ARG_UNPARSED_ARGUMENTS} rovi_testsupport GTest::gtest GTest::gmock)
  add_dependencies(${exe} rovi_data)
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()
