# Runs a script that must end with a given exit code, and shows its output either way.
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL EXPECTED)
  message(FATAL_ERROR "expected exit code ${EXPECTED}, got ${code}")
endif()
