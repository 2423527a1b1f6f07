# Runs quintara headless on a copy of the content whose theme names the font family FONT, and
# checks its exit status and that its output matches OUTPUT (a regular expression).
#   cmake -DQUINTARA=... -DCONTENT=... -DWORK=... -DFONT=... -DSTATUS=... -DOUTPUT=... -P RunWithThemeFont.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}")
file(READ "${WORK}/settings.json" settings)
string(REGEX REPLACE "\"font\": \"[^\"]*\"" "\"font\": \"${FONT}\"" settings "${settings}")
file(WRITE "${WORK}/settings.json" "${settings}")
file(WRITE "${WORK}/run.script" "frames 2\n")
execute_process(COMMAND ${QUINTARA} --headless --script ${WORK}/run.script --content ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
file(REMOVE_RECURSE "${WORK}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${output}")
endif()
if(NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match '${OUTPUT}':\n${output}")
endif()
