# Runs assetgen into a folder that cannot exist (its parent is a plain file, which stops root too) and
# expects exit code 1 with one message naming the folder, not a crash and not a silent success.
# Arguments: -DASSETGEN=<program> -DWORK_DIR=<scratch folder>
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/plain-file "")
set(target ${WORK_DIR}/plain-file/data)
execute_process(COMMAND ${ASSETGEN} ${target} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got '${result}'\nstdout: ${output}\nstderr: ${error}")
endif()
if(NOT error MATCHES "^assetgen: cannot create the folder .*plain-file/data")
  message(FATAL_ERROR "expected a message naming the folder, got:\n${error}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "a failed run must not report files written, got:\n${output}")
endif()
