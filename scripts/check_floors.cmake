# Fails when a source file includes a header of a floor above its own, or of a
# folder it is kept apart from.
# Floors, bottom up: platform < chip < core < options < files < link <
# gui, dialogs, sim < app. catalogue stands beside options, files and link on
# top of core: it includes none of them and none of them includes it.
# A folder may include its own floor and those below.
#   cmake -DROOT=<repository> [-DSTAMP=<file to touch>] -P check_floors.cmake
# With -DFILES=<list of paths relative to ROOT>, only those are checked.
#
# Every spelling of an include is resolved to a path in the repository before
# its folder is looked up: "dir/x.h" and <dir/x.h> from the root, "./x.h" and
# "../dir/x.h" from the including file's own folder.
cmake_policy(VERSION 3.20)
set(floor_platform 0)
set(floor_chip 1)
set(floor_core 2)
set(floor_catalogue 3)
set(floor_options 3)
set(floor_files 4)
set(floor_link 5)
set(floor_gui 6)
set(floor_dialogs 6)
set(floor_sim 6)
set(floor_app 7)
# Folders kept apart whatever their floors: "a:b" refuses an include of b from a.
set(apart catalogue:options catalogue:files catalogue:link
          options:catalogue files:catalogue link:catalogue)

if(NOT DEFINED FILES)
  file(GLOB_RECURSE FILES RELATIVE ${ROOT}
    ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/chip/*.h ${ROOT}/chip/*.cpp
    ${ROOT}/core/*.h ${ROOT}/core/*.cpp ${ROOT}/catalogue/*.h ${ROOT}/catalogue/*.cpp
    ${ROOT}/options/*.h ${ROOT}/options/*.cpp ${ROOT}/files/*.h ${ROOT}/files/*.cpp
    ${ROOT}/link/*.h ${ROOT}/link/*.cpp ${ROOT}/gui/*.h ${ROOT}/gui/*.cpp
    ${ROOT}/dialogs/*.h ${ROOT}/dialogs/*.cpp ${ROOT}/sim/*.h ${ROOT}/sim/*.cpp
    ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
endif()

set(refused "")
foreach(source ${FILES})
  string(REGEX MATCH "^[^/]+" folder ${source})
  set(own "${floor_${folder}}")
  if(own STREQUAL "")
    continue()
  endif()
  get_filename_component(source_dir ${source} DIRECTORY)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
    set(resolved ${header})
    if(header MATCHES "^\\.\\.?/")
      # Relative to the including file; normalised without touching the disk.
      cmake_path(SET resolved NORMALIZE "${source_dir}/${header}")
    endif()
    string(REGEX MATCH "^[^/]+" target "${resolved}")
    if(target STREQUAL "" OR target STREQUAL folder)
      continue()
    endif()
    set(theirs "${floor_${target}}")
    if(theirs STREQUAL "")
      continue()
    endif()
    if(theirs GREATER own)
      string(APPEND refused "  ${source} includes ${header} (${folder} sits below ${target})\n")
    elseif("${folder}:${target}" IN_LIST apart)
      string(APPEND refused "  ${source} includes ${header} (${folder} stands apart from ${target})\n")
    endif()
  endforeach()
endforeach()

if(refused)
  message(FATAL_ERROR "Includes that reach up a floor or across to a folder kept apart:\n${refused}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
