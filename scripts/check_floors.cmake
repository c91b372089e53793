# Fails when a source file includes a header of a floor above its own.
# Floors, bottom up: platform < chip < core < catalogue, options, files, link <
# gui, dialogs, sim < app. A folder may include its own floor and those below.
#   cmake -DROOT=<repository> [-DSTAMP=<file to touch>] -P check_floors.cmake
# With -DFILES=<list of paths relative to ROOT>, only those are checked.
set(floor_platform 0)
set(floor_chip 1)
set(floor_core 2)
set(floor_catalogue 3)
set(floor_options 3)
set(floor_files 3)
set(floor_link 3)
set(floor_gui 4)
set(floor_dialogs 4)
set(floor_sim 4)
set(floor_app 5)

if(NOT DEFINED FILES)
  file(GLOB_RECURSE FILES RELATIVE ${ROOT}
    ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/chip/*.h ${ROOT}/chip/*.cpp
    ${ROOT}/core/*.h ${ROOT}/core/*.cpp ${ROOT}/catalogue/*.h ${ROOT}/catalogue/*.cpp
    ${ROOT}/options/*.h ${ROOT}/options/*.cpp ${ROOT}/files/*.h ${ROOT}/files/*.cpp
    ${ROOT}/link/*.h ${ROOT}/link/*.cpp ${ROOT}/gui/*.h ${ROOT}/gui/*.cpp
    ${ROOT}/dialogs/*.h ${ROOT}/dialogs/*.cpp ${ROOT}/sim/*.h ${ROOT}/sim/*.cpp
    ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
endif()

set(upward "")
foreach(source ${FILES})
  string(REGEX MATCH "^[^/]+" folder ${source})
  set(own ${floor_${folder}})
  if(own STREQUAL "")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target ${header})
    set(theirs ${floor_${target}})
    if(NOT theirs STREQUAL "" AND theirs GREATER own)
      string(APPEND upward "  ${source} includes ${header} (${folder} sits below ${target})\n")
    endif()
  endforeach()
endforeach()

if(upward)
  message(FATAL_ERROR "Includes that reach up a floor:\n${upward}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
