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

# rovi_test(<folder> <libraries...> [NOLEAKS] [NODATA] [SHARDS n] [TIMEOUT s]): one test
# executable for tests/<folder> (test_<folder>, a sub-folder's slash an underscore). Tests of folders that open a GL context pass NOLEAKS: Mesa
# leaks on its own. NODATA: the tests need no data folder, so the executable builds without it.
#
# ctest runs the executable as one process, every test after the other, so that state one test
# leaves behind for the next shows; SHARDS n splits it into n processes (GoogleTest's own
# sharding) that may run side by side. Tests of a suite whose name ends in "Alone" measure real
# drawing speed: they run in a process of their own with no other test beside it.
function(rovi_test folder)
  cmake_parse_arguments(ARG "NOLEAKS;NODATA" "SHARDS;TIMEOUT" "" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" exe test_${folder})
  set(alone FALSE)
  foreach(src ${srcs})
    file(STRINGS ${src} hits REGEX "Alone,")
    if(hits)
      set(alone TRUE)
    endif()
  endforeach()
  if(ARG_NOLEAKS)
    list(APPEND srcs ${CMAKE_CURRENT_SOURCE_DIR}/support/noleaks.cpp)
  endif()
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${ARG_UNPARSED_ARGUMENTS} rovi_testsupport GTest::gtest GTest::gmock)
  if(NOT ARG_NODATA)
    add_dependencies(${exe} rovi_data)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_TIMEOUT)
    # Generous: a loaded machine starves a process for long; only a hang should reach it.
    set(ARG_TIMEOUT 2400)
  endif()
  foreach(i RANGE 1 ${ARG_SHARDS})
    set(name ${exe})
    set(env "")
    if(ARG_SHARDS GREATER 1)
      set(name ${exe}.${i}of${ARG_SHARDS})
      math(EXPR index "${i} - 1")
      # Each shard writes its own report: the shards of one program run at the same time.
      set(env GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index}
              GTEST_OUTPUT=xml:${CMAKE_BINARY_DIR}/gtest-xml/${name}.xml)
    endif()
    add_test(NAME ${name} COMMAND $<TARGET_FILE:${exe}> --gtest_filter=-*Alone.*
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  endforeach()
  if(alone)
    add_test(NAME ${exe}.Alone COMMAND $<TARGET_FILE:${exe}> --gtest_filter=*Alone.*
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${exe}.Alone PROPERTIES TIMEOUT ${ARG_TIMEOUT} RUN_SERIAL TRUE)
  endif()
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

# rovi_gamelist(<target>): writes the source of the list of games (games/gamelist.h) from the
# game folders and adds it to <target>. A folder games/<game>/ is on the list when its
# <game>_hooks.cpp defines <game>::registergame() at the start of a line; a new folder is
# found at the next build. The file is rewritten only when the list changes.
function(rovi_gamelist target)
  file(GLOB hooks CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*/*_hooks.cpp)
  list(SORT hooks)
  set(decls "")
  set(calls "")
  set(names "")
  foreach(f ${hooks})
    get_filename_component(dir ${f} DIRECTORY)
    get_filename_component(game ${dir} NAME)
    get_filename_component(name ${f} NAME)
    if(NOT name STREQUAL "${game}_hooks.cpp" OR NOT game MATCHES "^[a-z][a-z0-9_]*$")
      continue()
    endif()
    file(STRINGS ${f} found REGEX "^void registergame\\(\\)")
    if(NOT found)
      continue()
    endif()
    string(APPEND decls "namespace ${game} {\nvoid registergame();\n}\n")
    string(APPEND calls "  ${game}::registergame();\n")
    string(APPEND names "\"${game}\", ")
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/gamelist.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT "// Written by the build from the game folders (cmake/rovi.cmake, rovi_gamelist).
#include \"games/gamelist.h\"

${decls}
namespace gamelist {

void registerall() {
${calls}}

std::vector<std::string> folders() { return {${names}}; }

}  // namespace gamelist
")
  target_sources(${target} PRIVATE ${out})
endfunction()

# rovi_gamefiles(<out> <pattern> [<files...>]): the files games/<game>/<pattern> of every game
# folder (a game keeps its help topics in help/, its text-table rows in texts/fragments/ and
# texts/messages/, its fuzz targets in fuzz/), together with the shared <files...>, in the
# order of their file names. They all land in one place (the data folder's help/, one text
# table, the fuzz targets' names), so two with one name fail the configuration. A new file is
# found at the next build.
function(rovi_gamefiles out pattern)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*/${pattern})
  set(keyed "")
  foreach(f ${found} ${ARGN})
    get_filename_component(name ${f} NAME)
    list(APPEND keyed "${name}|${f}")
  endforeach()
  list(SORT keyed)
  set(sorted "")
  set(last "")
  foreach(k ${keyed})
    string(REGEX REPLACE "\\|.*$" "" name "${k}")
    string(REGEX REPLACE "^[^|]*\\|" "" f "${k}")
    if(name STREQUAL last)
      message(FATAL_ERROR "Two files are named ${name} (games/*/${pattern}): ${lastfile} and ${f}")
    endif()
    set(last ${name})
    set(lastfile ${f})
    list(APPEND sorted ${f})
  endforeach()
  set(${out} ${sorted} PARENT_SCOPE)
endfunction()

# rovi_unity_alone(): in the unity build (ROVI_UNITY), the files listed in
# cmake/unity-alone.txt (one path a line, from the source folder; # starts a comment) compile
# on their own, in every folder's targets: each declares a name at file scope (a helper in an
# unnamed namespace, a static, a macro) that another file of the same target declares too, and
# one batch cannot hold both. A new file that clashes so shows as a "redefinition" error in a
# build/.../Unity/unity_*.cxx file: add one of the two files to the list.
function(rovi_unity_alone)
  if(NOT ROVI_UNITY)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/unity-alone.txt)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity-alone.txt lines)
  set(files "")
  foreach(line ${lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      list(APPEND files ${CMAKE_SOURCE_DIR}/${line})
      if(ROVI_FUZZ)
        list(APPEND files ${CMAKE_BINARY_DIR}/cp1252/${line})  # the fuzz build's copies
      endif()
    endif()
  endforeach()
  if(NOT files)
    return()
  endif()
  # Every folder with targets: source properties belong to the folder that made the target.
  set(dirs ${CMAKE_SOURCE_DIR})
  set(todo ${CMAKE_SOURCE_DIR})
  while(todo)
    list(POP_FRONT todo dir)
    get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    list(APPEND todo ${subs})
  endwhile()
  set_source_files_properties(${files} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
