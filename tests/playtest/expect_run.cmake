# Runs playtest and checks both its exit status and its line: a failing run must fail for the reason it names.
# -DPROGRAM= -DARGS=a;b -DSTATUS=n -DMATCH=regex
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, wanted ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${MATCH}")
    message(FATAL_ERROR "the output does not match \"${MATCH}\":\n${out}${err}")
endif()
