# Runs one scripted headless training that the patient ends with Esc at second 2, and
# checks what a host would rely on: exit 0, the results record as JSON with no task done
# and the break flagged, the snapshot written, and the app-data family folder made.
# Called as: cmake -DKOLARIS=<path> -DWORK_DIR=<folder> -P HeadlessEscRun.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/appdata)
file(WRITE ${WORK_DIR}/esc.txt "# the patient gives up at once\n1 snapshot start\n2 key ESCAPE\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env APPDATA=${WORK_DIR}/appdata
    ${KOLARIS} --headless --screen 1280x720 --params 7,8 --script ${WORK_DIR}/esc.txt
      --snapshot-dir ${WORK_DIR}/shots --results-json ${WORK_DIR}/results.json
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(NOT status EQUAL 0)
  message(FATAL_ERROR "kolaris exited with ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ ${WORK_DIR}/results.json json)
if(NOT json STREQUAL out)
  message(FATAL_ERROR "stdout and --results-json differ:\n${out}\n---\n${json}")
endif()
foreach(member "\"Total\": 0," "\"LevelStart\": 100," "\"LevelStop\": 0," "\"UsrBreak\": 1\n"
               "\"HostParam1\": 7," "\"HostParam2\": 8," "\"MinTime\": 60," "\"Percent\": 0,")
  string(FIND "${json}" "${member}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "results lack ${member}:\n${json}")
  endif()
endforeach()
if(NOT EXISTS ${WORK_DIR}/shots/start.png)
  message(FATAL_ERROR "the snapshot was not written\n${err}")
endif()
if(NOT IS_DIRECTORY ${WORK_DIR}/appdata/Orvane/Kolaris/Log/kol_Gapfill)
  message(FATAL_ERROR "no family folder with the module's log under APPDATA\n${err}")
endif()
