# cmake -DSRC=<data sources> -DDST=<bin/data> [-DGAMES=<games folder>] -P layout_data.cmake
# Text files (.txt, .dco) are UTF-8 in the repository and cp1252 in the data folder. With
# GAMES, each game's help topics (games/<game>/help/*) join the shared ones in <bin/data>/help.

# Lays out the files <from>/<rel> of <rels> as <to>/<rel>.
function(layout from to rels)
  foreach(rel ${rels})
    get_filename_component(dir ${to}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    get_filename_component(ext ${rel} LAST_EXT)
    string(TOLOWER "${ext}" ext)
    if(ext STREQUAL ".txt" OR ext STREQUAL ".dco")
      execute_process(COMMAND iconv -f UTF-8 -t CP1252 ${from}/${rel}
                      OUTPUT_FILE ${to}/${rel}.part RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${from}/${rel}: not convertible to cp1252")
      endif()
      file(RENAME ${to}/${rel}.part ${to}/${rel})
    else()
      configure_file(${from}/${rel} ${to}/${rel} COPYONLY)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
layout(${SRC} ${DST} "${files}")
if(GAMES)
  file(GLOB helpfolders LIST_DIRECTORIES true ${GAMES}/*/help)
  foreach(folder ${helpfolders})
    file(GLOB topics RELATIVE ${folder} ${folder}/*)
    layout(${folder} ${DST}/help "${topics}")
  endforeach()
endif()
