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
    # Written only when missing: a rewritten file would rebuild and relink at every configure.
    set(empty ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "")
    endif()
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
  # Tests of a suite whose name ends in "Alone" measure real drawing speed: ctest runs them
  # with no other test beside them.
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_FILTER "-*Alone.*"
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_FILTER "*Alone.*"
    PROPERTIES RUN_SERIAL TRUE
    DISCOVERY_TIMEOUT 60)
endfunction()

# rovi_assert_headless(<targets...>): configuration fails when one of the targets links,
# directly or through another library, SDL, OpenGL or GLU. Rules, computer players and the
# core must run with no window.
function(rovi_assert_headless)
  foreach(t ${ARGN})
    set(todo ${t})
    set(seen "")
    while(todo)
      list(POP_FRONT todo cur)
      if(cur IN_LIST seen OR NOT TARGET ${cur})
        continue()
      endif()
      list(APPEND seen ${cur})
      if(cur MATCHES "SDL|OpenGL|GLU|rovi_platform|rovi_fwgl|rovi_tableview|rovi_shell")
        message(FATAL_ERROR "${t} must stay headless but links ${cur}")
      endif()
      get_target_property(libs ${cur} LINK_LIBRARIES)
      if(libs)
        list(APPEND todo ${libs})
      endif()
      get_target_property(ilibs ${cur} INTERFACE_LINK_LIBRARIES)
      if(ilibs)
        list(APPEND todo ${ilibs})
      endif()
    endwhile()
  endforeach()
endfunction()
