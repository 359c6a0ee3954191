# Runs scripted headless trainings with the built host, module and archive, and checks
# what a host would rely on. The patient ends each training with Esc at second 2.
#  1. exit 0; the results record as JSON on stdout and in --results-json, with no task
#     done and the break flagged; the snapshot written; the app-data family folder made.
#  2. --set values reach the settings panel as a user's typing and clicks would.
#  3. every message box of the run leaves one line on stderr, line breaks written as \n.
#     A --set of a control the panel lacks, a value the panel refuses, a bad script line, a
#     script that is no regular file or is over 1 MiB, and a training that does not end within
#     --max-seconds are clear errors with their own exit codes.
#  4. every training is kept under its patient: the next run of the patient starts with the
#     settings the last one ended with, another patient is unaffected, --history and
#     --export-csv list the trainings, --chart draws them, --list-settings names the controls;
#     a query on an unknown patient is refused and writes nothing.
#  5. without --start-time the training is kept, and logged, under today's date; with it, it
#     is logged under the day it gives.
#  6. a damaged results database is named on stderr and left as it was; the training runs
#     and is kept in the outbox.
#     A missing $APPDATA folder is made and keeps the training; one that is a file is named,
#     and a training with no folder for the database or the outbox exits 8.
#  7. a headless training loads neither SDL nor the toolkit's SDL library.
#  8. --import-words keeps a word list's good lines, names each bad one with its number and
#     exits 10; --export-words gives the kept words back.
# Called as: cmake -DKOLARIS=<path> -DWORK_DIR=<folder> -P HeadlessRuns.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/appdata)
file(WRITE ${WORK_DIR}/esc.txt "# the patient gives up at once\n1 snapshot start\n2 key ESCAPE\n")

# The start of the virtual clock in runs that must draw the same every time.
set(START --start-time "2026-01-05 09:00:00")
set(APPDATA_DIR ${WORK_DIR}/appdata)

# run(<expected exit> <args>...): runs kolaris; leaves its output in `out` and `err`.
function(run expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env APPDATA=${APPDATA_DIR} ${KOLARIS} --headless ${ARGN}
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

run(0 ${START} --screen 1280x720 --params 7,8 --script ${WORK_DIR}/esc.txt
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

run(0 ${START} --set GapfillEPoziom=5 --set GapfillCkZestawy=1 --set GapfillCBKategoria=Dom
  --script ${WORK_DIR}/esc.txt)
expect("${out}" "GapfillEPoziom=5;" "GapfillUDPoziom=5;" "GapfillCkZestawy=1;" "GapfillCBKategoria=Dom;")

# The settings panel refuses a reaction time of 0 minutes with its range box: the box is
# echoed, and the refused value is a --set error.
run(5 --patient Zakres ${START} --set GapfillCkCzasReakcji=1 --set GapfillECzasReakcji=0 --script ${WORK_DIR}/esc.txt)
expect("${err}" "message box: Błąd | Wartość poza zakresem: 0.\\nDopuszczalny zakres to: 1 - 5. | OK\n"
  "--set GapfillECzasReakcji=0: the settings panel refused it: Wartość poza zakresem: 0.\\nDopuszczalny zakres to: 1 - 5.\n")

run(5 ${START} --set GapfillCkNieMa=1 --script ${WORK_DIR}/esc.txt)
expect("${err}" "--set GapfillCkNieMa=1: the settings panel has no control of that name")

# A snapshot the training ends before is never taken: the run says so and fails, with the
# results kept.
file(WRITE ${WORK_DIR}/late.txt "1 snapshot start\n2 key ESCAPE\n30 snapshot late\n")
run(5 ${START} --script ${WORK_DIR}/late.txt --snapshot-dir ${WORK_DIR}/late-shots)
expect("${err}" "kolaris: script line 3: the training ended at second 5, before the snapshot late.png (second 30)\n")
expect("${out}" "\"UsrBreak\": 1\n")

file(WRITE ${WORK_DIR}/bad.txt "2 key ENTER\n")
run(5 ${START} --script ${WORK_DIR}/bad.txt)
expect("${err}" "script line 1: unknown key 'ENTER'")

run(6 ${START} --max-seconds 30)
expect("${err}" "the training did not end")

# A script that is a folder, a FIFO (which a plain open would wait on for ever) or larger than
# 1 MiB is a script error.
file(MAKE_DIRECTORY ${WORK_DIR}/folder-script)
run(5 --script ${WORK_DIR}/folder-script)
expect("${err}" "cannot read the script ${WORK_DIR}/folder-script: not a regular file")
execute_process(COMMAND mkfifo ${WORK_DIR}/fifo-script)
run(5 --script ${WORK_DIR}/fifo-script)
expect("${err}" "fifo-script: not a regular file")
string(REPEAT "# a comment line that goes on and on to fill the script up\n" 20000 huge)
file(WRITE ${WORK_DIR}/huge.txt "${huge}")
run(5 --script ${WORK_DIR}/huge.txt)
expect("${err}" "huge.txt: larger than 1048576 bytes")

# A value the settings panel refuses (it shows its message box) is a --set error, with the
# panel's message, line breaks written out.
run(5 --patient Odmowa ${START} --set GapfillEPoziom=99 --script ${WORK_DIR}/esc.txt)
expect("${err}" "--set GapfillEPoziom=99: the settings panel refused it: Warto")

# count(<text> <patient> <variable>): how many history rows of the patient text holds.
function(count text patient variable)
  string(REGEX MATCHALL ",${patient},[0-9]" rows "${text}")
  list(LENGTH rows found)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# 4. The level a patient's training set is where their next one starts.
run(0 --patient "Łucja Wąs" --start-time "2026-02-02 10:00:00" --set GapfillEPoziom=5 --script ${WORK_DIR}/esc.txt)
expect("${out}" "GapfillEPoziom=5;")
run(0 --patient "Łucja Wąs" --start-time "2026-02-03 10:00:00" --script ${WORK_DIR}/esc.txt)
expect("${out}" "GapfillEPoziom=5;" "GapfillUDPoziom=5;")
run(0 --patient "Olek" ${START} --script ${WORK_DIR}/esc.txt)
expect("${out}" "GapfillEPoziom=1;")
run(0 --patient "Łucja Wąs" --list-settings)
expect("${out}" "GapfillEPoziom\tedit\t5\t1..23\n" "GapfillUDPoziom\tupdown\t5\t1..23\t(set GapfillEPoziom instead)\n")

run(0 --patient "Łucja Wąs" --history --export-csv ${WORK_DIR}/lucja.csv --raw --chart ${WORK_DIR}/lucja.png)
expect("${out}" "StartTime,CzasPracy,CzasPrzerw,HostParam1,"
  "2026-02-02 10:00:00,5,0," ",Łucja Wąs,2026-02-02T10:00:00\n" ",Łucja Wąs,2026-02-03T10:00:00\n")
count("${out}" "Łucja Wąs" rows)
if(NOT rows EQUAL 2)
  message(FATAL_ERROR "--history lists ${rows} trainings of the patient, not 2:\n${out}")
endif()
# The file has the CRLF line ends of CSV (CMake reads both it and the output with LF only).
file(READ ${WORK_DIR}/lucja.csv hex HEX)
expect("${hex}" "30303a30300d0a") # "00:00" CR LF
file(READ ${WORK_DIR}/lucja.csv csv)
if(NOT csv STREQUAL out)
  message(FATAL_ERROR "--export-csv and --history differ:\n${csv}\n---\n${out}")
endif()
# Without --raw the file is for a Polish spreadsheet; --report writes the PDF.
run(0 --patient "Łucja Wąs" --export-csv ${WORK_DIR}/lucja-pl.csv --export-tasks ${WORK_DIR}/lucja-tasks.csv
  --report ${WORK_DIR}/lucja.pdf --from 2026-02-01 --to 2026-02-28)
file(READ ${WORK_DIR}/lucja-pl.csv csv)
expect("${csv}" "Pacjent;Początek;Czas pracy;" "Łucja Wąs;2026-02-02 10:00:00;00:00:05;")
file(READ ${WORK_DIR}/lucja-tasks.csv csv)
expect("${csv}" "Pacjent;Początek treningu;Zadanie;")
file(READ ${WORK_DIR}/lucja.pdf pdf LIMIT 5)
expect("${pdf}" "%PDF-")
file(READ ${WORK_DIR}/lucja.png png LIMIT 8 HEX)
if(NOT png STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "--chart did not write a PNG\n${err}")
endif()

# The window's table for a terminal: its headings, then a line a training, columns lined up
# by the characters they show (Polish letters are two bytes).
run(0 --patient "Łucja Wąs" --history-table)
string(REGEX MATCHALL "[^\n]+\n" lines "${out}")
list(LENGTH lines found)
if(NOT found EQUAL 3)
  message(FATAL_ERROR "--history-table gives ${found} lines, not the headings and 2 trainings:\n${out}")
endif()
list(GET lines 0 headings)
list(GET lines 1 first)
expect("${headings}" "Początek             Czas pracy  Przerwy   Poziom od  ")
expect("${first}" "2026-02-02 10:00:00  00:00:0")

# Without --patient, the patient last used.
run(0 --history)
count("${out}" "Łucja Wąs" rows)
if(NOT rows EQUAL 2)
  message(FATAL_ERROR "without --patient the history is not the last patient's:\n${out}")
endif()

# A query on a patient the store does not know is a usage error that writes nothing: the
# patient is not made, the file stays as it was, no output file appears.
set(db ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db)
file(READ ${db} db_before HEX)
foreach(query IN ITEMS "--history" "--export-csv;${WORK_DIR}/nobody.csv" "--chart;${WORK_DIR}/nobody.png")
  run(2 --patient Nieznany ${query})
  if(NOT err STREQUAL "kolaris: no patient named \"Nieznany\"\n")
    message(FATAL_ERROR "kolaris --patient Nieznany ${query} said:\n${err}")
  endif()
endforeach()
file(READ ${db} db_after HEX)
if(NOT db_after STREQUAL db_before OR EXISTS ${WORK_DIR}/nobody.csv OR EXISTS ${WORK_DIR}/nobody.png)
  message(FATAL_ERROR "a query on an unknown patient wrote something")
endif()

# --check-store reads every page and says the file is whole.
execute_process(COMMAND ${CMAKE_COMMAND} -E env APPDATA=${APPDATA_DIR} ${KOLARIS} --check-store
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "kolaris: the results database ${db} is whole\n")
  message(FATAL_ERROR "--check-store on a whole database exited ${status}:\n${out}${err}")
endif()

# 5. A training without --start-time is kept under the day it ran.
string(TIMESTAMP before "%Y-%m-%d")
run(0 --patient "Dziś" --script ${WORK_DIR}/esc.txt)
string(TIMESTAMP after "%Y-%m-%d")
run(0 --patient "Dziś" --history)
string(FIND "${out}" ",Dziś,${before}T" at_before)
string(FIND "${out}" ",Dziś,${after}T" at_after)
if(at_before EQUAL -1 AND at_after EQUAL -1)
  message(FATAL_ERROR "a training without --start-time is not kept under today (${before}):\n${out}")
endif()
# Its log lines go to the real day's file too; a run at a given start time logs under that day.
set(log_folder ${APPDATA_DIR}/Orvane/Kolaris/Log/kol_Gapfill)
if(NOT EXISTS ${log_folder}/${before}.log AND NOT EXISTS ${log_folder}/${after}.log)
  message(FATAL_ERROR "a training without --start-time logs to no file of today (${before})")
endif()
run(0 --patient "Dziś" --start-time "2025-03-04 10:00:00" --script ${WORK_DIR}/esc.txt)
if(NOT EXISTS ${log_folder}/2025-03-04.log)
  message(FATAL_ERROR "a training at --start-time 2025-03-04 does not log under that day")
endif()

# 6. A damaged database: named, left alone, and the training still runs.
set(APPDATA_DIR ${WORK_DIR}/damaged)
file(MAKE_DIRECTORY ${APPDATA_DIR}/Orvane/Kolaris)
set(notes "Notatki terapeuty, nie baza danych.\n")
file(WRITE ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db "${notes}")
run(0 ${START} --script ${WORK_DIR}/esc.txt)
expect("${out}" "\"UsrBreak\": 1")
expect("${err}" "the results database ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db cannot be opened"
  "the file is left as it is"
  "the training is kept in ${APPDATA_DIR}/Orvane/Kolaris/kolaris-outbox.jsonl")
file(STRINGS ${APPDATA_DIR}/Orvane/Kolaris/kolaris-outbox.jsonl kept_lines)
list(LENGTH kept_lines kept_count)
if(NOT kept_count EQUAL 1)
  message(FATAL_ERROR "the outbox holds ${kept_count} lines, not the one training")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env APPDATA=${APPDATA_DIR} ${KOLARIS} --check-store
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 8)
  message(FATAL_ERROR "--check-store on a damaged database exited ${status}:\n${out}${err}")
endif()
expect("${err}" "the results database ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db cannot be opened")
file(READ ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db kept)
if(NOT kept STREQUAL notes OR EXISTS ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db-wal)
  message(FATAL_ERROR "the damaged database was touched")
endif()

# An $APPDATA folder that does not exist yet is made, as the XDG folders are, and keeps the
# training.
set(APPDATA_DIR ${WORK_DIR}/new/appdata)
run(0 ${START} --script ${WORK_DIR}/esc.txt)
if(NOT EXISTS ${APPDATA_DIR}/Orvane/Kolaris/kolaris.db OR EXISTS ${APPDATA_DIR}/Orvane/Kolaris/kolaris-outbox.jsonl)
  message(FATAL_ERROR "a new $APPDATA folder did not get the training into its database:\n${err}")
endif()

# An $APPDATA that is a file is named as such, and when no folder of the order can take the
# training either it is lost, and only then the run exits 8.
file(WRITE ${WORK_DIR}/plain "not a folder")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME APPDATA=${WORK_DIR}/plain HOME=${WORK_DIR}/plain
    ${KOLARIS} --headless ${START} --script ${WORK_DIR}/esc.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 8)
  message(FATAL_ERROR "a training with nowhere to go exited ${status}:\n${err}")
endif()
expect("${err}" "no folder to keep data in: $APPDATA names ${WORK_DIR}/plain, which is not a folder"
  "there is no folder for the outbox either")

# 7. Headless, nothing of SDL is loaded: the dynamic loader names every library it maps.
set(APPDATA_DIR ${WORK_DIR}/appdata)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env APPDATA=${APPDATA_DIR} LD_DEBUG=libs ${KOLARIS} --headless ${START}
    --script ${WORK_DIR}/esc.txt
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE loaded)
string(FIND "${loaded}" "kol_Gapfill.so" module_at)
if(NOT status EQUAL 0 OR module_at EQUAL -1)
  message(FATAL_ERROR "the headless run under LD_DEBUG=libs exited with ${status}:\n${loaded}")
endif()
foreach(library IN ITEMS libSDL2 libtoolkit_sdl)
  string(FIND "${loaded}" "${library}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a headless run loads ${library}")
  endif()
endforeach()

# 8. The patient's own words from a file and back.
file(WRITE ${WORK_DIR}/words.tsv
  "# wyraz, podpis, poziom, obrazek, zdania\n"
  "apteka\tapteka\t3\t-\tLekarstwa kupuję w ....\tIdę do ... po syrop.\n"
  "dom2\tdom\t-\t-\tNasz ... ma ogród.\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env APPDATA=${APPDATA_DIR} ${KOLARIS} --patient "Ewa Lis"
    --import-words ${WORK_DIR}/words.tsv
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 10)
  message(FATAL_ERROR "--import-words with a bad line exited with ${status}, not 10:\n${out}\n${err}")
endif()
expect("${err}" "words.tsv: linia 3: wyraz do wpisania może mieć tylko litery")
expect("${out}" "Zaimportowano 1 wyraz, odrzucono 1.")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env APPDATA=${APPDATA_DIR} ${KOLARIS} --patient "Ewa Lis"
    --export-words ${WORK_DIR}/words-out.tsv
  RESULT_VARIABLE status ERROR_VARIABLE err)
file(READ ${WORK_DIR}/words-out.tsv exported)
if(NOT status EQUAL 0 OR NOT exported STREQUAL "apteka\tapteka\t3\t-\ttak\tLekarstwa kupuję w ....\tIdę do ... po syrop.\n")
  message(FATAL_ERROR "--export-words exited with ${status} and wrote:\n${exported}\n${err}")
endif()
