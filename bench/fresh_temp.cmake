# cmake -DPROGRAM=<benchmark program> -P fresh_temp.cmake
#
# Runs a benchmark with TMPDIR naming a fresh empty folder: the program must exit
# with 0 and leave that folder as empty as it found it (its own temporary folder,
# Qt's runtime folder and what the programs it starts write in the temporary
# folder removed at its exit). The program's output is passed through.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${folder}")
  message(FATAL_ERROR "cannot make a temporary folder")
endif()
get_filename_component(name "${PROGRAM}" NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${folder}" "${PROGRAM}" RESULT_VARIABLE exit_code)
file(GLOB left LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*" "${folder}/.*")
list(REMOVE_DUPLICATES left)
file(REMOVE_RECURSE "${folder}")
if(NOT exit_code STREQUAL "0")
  message(FATAL_ERROR "${name} exited with '${exit_code}'")
endif()
if(left)
  message(FATAL_ERROR "${name} left in its temporary folder: ${left}")
endif()
message(STATUS "${name} ran and left its temporary folder empty")
