# Runs a plot that must be refused: it fails, says why on the error stream and writes no
# picture. CLI, LOG, COLUMN, OUT, WHY.
file(REMOVE ${OUT})
execute_process(COMMAND ${CLI} plot ${LOG} --column ${COLUMN} -o ${OUT}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "the plot was not refused")
endif()
string(FIND "${errors}" "${WHY}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the refusal does not say \"${WHY}\":\n${errors}")
endif()
if(EXISTS ${OUT})
    message(FATAL_ERROR "a refused plot wrote ${OUT}")
endif()
