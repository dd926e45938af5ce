# Runs the ztplan program on one case and compares: CASE.args (one argument a line), CASE.out
# (the exact standard output) and CASE.status (the exit status).
# cmake -DPROGRAM=path [-DEMULATOR=a|b] -DCASE=dir/name -P RunProgram.cmake
file(STRINGS ${CASE}.args args)
file(READ ${CASE}.out expected)
file(STRINGS ${CASE}.status status)
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM} ${args}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result STREQUAL status)
  message(FATAL_ERROR "exit status ${result}, expected ${status}\n${output}\n${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs:\n--- got\n${output}--- expected\n${expected}")
endif()
message(STATUS "ztplan ${args}: status ${result}, output as expected")
