# cmake -DSRC=<data sources> -DDST=<bin/data> -P layout_data.cmake
# Text files (.txt, .dco) are UTF-8 in the repository and cp1252 in the data folder.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(rel ${files})
  get_filename_component(dir ${DST}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  get_filename_component(ext ${rel} LAST_EXT)
  string(TOLOWER "${ext}" ext)
  if(ext STREQUAL ".txt" OR ext STREQUAL ".dco")
    execute_process(COMMAND iconv -f UTF-8 -t CP1252 ${SRC}/${rel}
                    OUTPUT_FILE ${DST}/${rel}.part RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${rel}: not convertible to cp1252")
    endif()
    file(RENAME ${DST}/${rel}.part ${DST}/${rel})
  else()
    configure_file(${SRC}/${rel} ${DST}/${rel} COPYONLY)
  endif()
endforeach()
