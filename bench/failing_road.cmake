# cmake -DPROGRAM=<benchmark program> -P failing_road.cmake
#
# A benchmark whose road fails must make its program fail. The program runs from
# a folder of its own without the data files it reads beside itself (About.txt,
# device.name, the pictures), so its road ends in an error: the run must report
# the error and the program must exit with 1.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${folder}")
  message(FATAL_ERROR "cannot make a temporary folder")
endif()
get_filename_component(name "${PROGRAM}" NAME)
file(CREATE_LINK "${PROGRAM}" "${folder}/${name}" COPY_ON_ERROR)
execute_process(COMMAND "${folder}/${name}" RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${folder}")
if(NOT exit_code STREQUAL "1")
  message(FATAL_ERROR "${name} without its data files exited with '${exit_code}', not 1\n${out}${err}")
endif()
if(NOT out MATCHES "ERROR OCCURRED")
  message(FATAL_ERROR "${name} without its data files reported no failed run\n${out}${err}")
endif()
message(STATUS "${name} without its data files reported its failed run and exited with 1")
