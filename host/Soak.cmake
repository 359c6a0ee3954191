# A day's worth of trainings in one host process: the script runs as --repeat trainings with
# the same module and forms, in the automatic mode (Ctrl+F11 once the first task shows, Esc
# later), and every one of them must hand its results over. Under the sanitizers this shows
# that nothing leaks or breaks from one training to the next.
# Called as: cmake -DKOLARIS=<path> -DWORK_DIR=<folder> -DREPEAT=<n> -P Soak.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/appdata)
file(WRITE ${WORK_DIR}/auto.txt "7 key F11+ctrl\n40 key ESCAPE\n40.5 key ESCAPE\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env APPDATA=${WORK_DIR}/appdata ${KOLARIS} --headless --patient Soak
    --start-time "2026-01-05 09:00:00" --screen 800x600 --repeat ${REPEAT} --script ${WORK_DIR}/auto.txt
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kolaris --repeat ${REPEAT} exited with ${status}\n${err}")
endif()
# The host leaves out a task journal that does not sum to its record, and says so.
if(err MATCHES "task journal is left out")
  message(FATAL_ERROR "a training's journal contradicts its record:\n${err}")
endif()
string(JSON trainings LENGTH "${out}")
if(NOT trainings EQUAL REPEAT)
  message(FATAL_ERROR "${trainings} records instead of ${REPEAT}:\n${out}")
endif()
math(EXPR last "${REPEAT} - 1")
foreach(i 0 ${last})
  string(JSON total GET "${out}" ${i} Total)
  if(total LESS 1)
    message(FATAL_ERROR "training ${i} did no task:\n${out}")
  endif()
endforeach()
