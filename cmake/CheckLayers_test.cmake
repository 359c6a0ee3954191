# The layer check against the real table on made-up trees, one per case: each case writes its
# files (a path and the headers it includes), runs CheckLayers.cmake on them and expects it to
# pass or to fail naming what it names. Run by CTest as
#   cmake -DWORK_DIR=<scratch folder> -P CheckLayers_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: <name>_files, one "path:include,include" a file; <name>_says, the texts the
# failure must hold (none: the check passes); <name>_readme, README.md's text if any.
set(cases
  down_the_layers
  file_in_module
  file_in_a_host_subfolder
  bench_includes_upward
  bench_includes_a_tool
  model_includes_screen
  settings_includes_controlbar
  host_includes_context
  code_includes_testsupport
  readme_out_of_date
  readme_without_section
  readme_folder_table_out_of_date)

set(down_the_layers_files
  "model/Task.cpp:model/Task.h,toolkit/TForm.h,platform/Paths.h"
  "screen/Form_test.cpp:screen/Form.h,testsupport/HeadlessTest.h"
  "host/Store.cpp:module/records/TrnResults.h,toolkit/TForm.h"
  "bench/bench_x.cpp:module/exports/GapfillExports.h,testsupport/TempAppData.h,toolkit/gallery/GalleryForm.h"
  "fuzz/fuzz_x.cpp:material/Resdatfile.h,testsupport/TempAppData.h")
set(down_the_layers_says "")

set(file_in_module_files "module/Stray.cpp:toolkit/TForm.h")
set(file_in_module_says "Files in no layer" "cmake/Layers.cmake" "module/Stray.cpp")

set(file_in_a_host_subfolder_files "host/Store.cpp:" "host/extra/Stray.h:")
set(file_in_a_host_subfolder_says "Files in no layer" "cmake/Layers.cmake" "host/extra/Stray.h")

set(bench_includes_upward_files "bench/bench_x.cpp:fuzz/MemoryArchive.h")
set(bench_includes_upward_says "bench/bench_x.cpp: fuzz/MemoryArchive.h (bench does not build on fuzz)")

set(bench_includes_a_tool_files "bench/bench_x.cpp:tools/ClockDial.h")
set(bench_includes_a_tool_says "bench/bench_x.cpp: tools/ClockDial.h (bench does not build on tools)")

set(model_includes_screen_files "model/Task.cpp:screen/Mainform.h")
set(model_includes_screen_says "model/Task.cpp: screen/Mainform.h (model does not build on screen)")

set(settings_includes_controlbar_files "settings/Panel.cpp:controlbar/Infopanel.h")
set(settings_includes_controlbar_says "(settings does not build on controlbar)")

set(host_includes_context_files "host/Store.cpp:module/context/Gapfiller.h")
set(host_includes_context_says "(host does not build on context)")

set(code_includes_testsupport_files "screen/Form.cpp:testsupport/FixedClock.h")
set(code_includes_testsupport_says "(testsupport is for tests; screen does not build on it)")

set(readme_out_of_date_files "model/Task.cpp:")
set(readme_out_of_date_readme
  "# Tree\n| `model/` | the model |\n<!-- layers: made from cmake/Layers.cmake -->\n| layer |\n<!-- /layers -->\n")
set(readme_out_of_date_says "is not the one cmake/Layers.cmake gives" "| exports | `module/exports/` |")

set(readme_without_section_files "model/Task.cpp:")
set(readme_without_section_readme "# Tree\n| `model/` | the model |\n")
set(readme_without_section_says "has no layer section")

set(readme_folder_table_out_of_date_files "model/Task.cpp:" "tools/Tool.cpp:")
set(readme_folder_table_out_of_date_readme
  "| folder | what |\n|---|---|\n| `model/` | the model |\n| `gone/` | nothing now |\n")
set(readme_folder_table_out_of_date_says "folders without a row: tools/" "rows for no folder: gone/")

set(failures "")
foreach(case IN LISTS cases)
  set(tree ${WORK_DIR}/${case})
  file(REMOVE_RECURSE ${tree})
  foreach(entry IN LISTS ${case}_files)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${entry}")
    set(path ${CMAKE_MATCH_1})
    string(REPLACE "," ";" includes "${CMAKE_MATCH_2}")
    set(text "// ${case}\n")
    foreach(header IN LISTS includes)
      string(APPEND text "#include \"${header}\"\n")
    endforeach()
    file(WRITE ${tree}/${path} "${text}")
  endforeach()
  set(readme_arg "")
  if(DEFINED ${case}_readme)
    string(REPLACE "\\n" "\n" readme "${${case}_readme}")
    file(WRITE ${tree}/README.md "${readme}")
    set(readme_arg -DREADME=${tree}/README.md)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} ${readme_arg} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages; compare with every run of white space made one space.
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
  if(NOT ${case}_says)
    if(NOT rc EQUAL 0)
      string(APPEND failures "${case}: refused a sound tree:\n${err}\n")
    endif()
    continue()
  endif()
  if(rc EQUAL 0)
    string(APPEND failures "${case}: passed, should have failed\n")
    continue()
  endif()
  foreach(expected IN LISTS ${case}_says)
    string(FIND "${said}" "${expected}" at)
    if(at LESS 0)
      string(APPEND failures "${case}: the message lacks \"${expected}\":\n${err}\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH cases count)
message(STATUS "layer check: ${count} cases as expected")
