# Runs scripted headless trainings with the built host, module and archive, and checks
# what a host would rely on. The patient ends each training with Esc at second 2.
#  1. exit 0; the results record as JSON on stdout and in --results-json, with no task
#     done and the break flagged; the snapshot written; the app-data family folder made.
#  2. --set values reach the settings panel as a user's typing and clicks would.
#  3. every message box of the run leaves one line on stderr, line breaks written as \n.
#  4. a --set of a control the panel lacks, a bad script line and a training that does not
#     end within --max-seconds are clear errors with their own exit codes.
# Called as: cmake -DKOLARIS=<path> -DWORK_DIR=<folder> -P HeadlessRuns.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/appdata)
file(WRITE ${WORK_DIR}/esc.txt "# the patient gives up at once\n1 snapshot start\n2 key ESCAPE\n")

# run(<expected exit> <args>...): runs kolaris; leaves its output in `out` and `err`.
function(run expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env APPDATA=${WORK_DIR}/appdata ${KOLARIS} --headless ${ARGN}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE stdout
    ERROR_VARIABLE stderr)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "kolaris ${ARGN}\nexited with ${status}, not ${expected}\nstdout:\n${stdout}\nstderr:\n${stderr}")
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

# expect(<text> <member>...): each member occurs in text.
function(expect text)
  foreach(member IN LISTS ARGN)
    string(FIND "${text}" "${member}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing ${member} in:\n${text}")
    endif()
  endforeach()
endfunction()

run(0 --screen 1280x720 --params 7,8 --script ${WORK_DIR}/esc.txt
  --snapshot-dir ${WORK_DIR}/shots --results-json ${WORK_DIR}/results.json)
file(READ ${WORK_DIR}/results.json json)
if(NOT json STREQUAL out)
  message(FATAL_ERROR "stdout and --results-json differ:\n${out}\n---\n${json}")
endif()
expect("${json}" "\"Total\": 0," "\"LevelStart\": 100," "\"LevelStop\": 0," "\"UsrBreak\": 1\n"
  "\"HostParam1\": 7," "\"HostParam2\": 8," "\"MinTime\": 60," "\"Percent\": 0,")
if(NOT EXISTS ${WORK_DIR}/shots/start.png)
  message(FATAL_ERROR "the snapshot was not written\n${err}")
endif()
if(NOT IS_DIRECTORY ${WORK_DIR}/appdata/Orvane/Kolaris/Log/kol_Gapfill)
  message(FATAL_ERROR "no family folder with the module's log under APPDATA\n${err}")
endif()

run(0 --set GapfillEPoziom=5 --set GapfillCkZestawy=1 --set GapfillCBKategoria=Dom
  --script ${WORK_DIR}/esc.txt)
expect("${out}" "GapfillEPoziom=5;" "GapfillUDPoziom=5;" "GapfillCkZestawy=1;" "GapfillCBKategoria=Dom;")

# The settings panel refuses a reaction time of 0 minutes with its range box.
run(0 --set GapfillCkCzasReakcji=1 --set GapfillECzasReakcji=0 --script ${WORK_DIR}/esc.txt)
expect("${err}" "message box: Błąd | Wartość poza zakresem: 0.\\nDopuszczalny zakres to: 1 - 5. | OK\n")

run(5 --set GapfillCkNieMa=1 --script ${WORK_DIR}/esc.txt)
expect("${err}" "--set GapfillCkNieMa=1: the settings panel has no control of that name")

file(WRITE ${WORK_DIR}/bad.txt "2 key ENTER\n")
run(5 --script ${WORK_DIR}/bad.txt)
expect("${err}" "script line 1: unknown key 'ENTER'")

run(6 --max-seconds 30)
expect("${err}" "the training did not end")
