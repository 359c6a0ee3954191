# The layers of the tree, from the bottom up: the one table from which the build takes the
# libraries' link dependencies (zap_add_layer, zap_link_layer), the include check
# (CheckLayers.cmake, target layer_check) and the README's layer section.
#
#   zap_layer(name FOLDERS folder... [LIBRARY target] [USES layer...] [SEES layer...]
#             [FOR_TESTS] DOC "what it holds, without semicolons")
#
# FOLDERS   the folders whose C++ files (.h, .cpp) make the layer. A subfolder belongs to no
#           layer until it is named here itself, so a new folder is a decision, not an accident.
# LIBRARY   the library the layer builds; a layer that uses this one links it.
# USES      the layers it builds on: linked, and their headers included, with all they build on.
# SEES      layers whose headers only it includes (a contract it reads), never linked.
# FOR_TESTS only tests, and the layers that use it, include it.
# A layer names only layers above it in this table, so the layers run one way.
include_guard(GLOBAL)

set(ZAP_LAYERS "")

# Adds one layer to the table; see above.
macro(zap_layer name)
  cmake_parse_arguments(_zl "FOR_TESTS" "LIBRARY;DOC" "FOLDERS;USES;SEES" ${ARGN})
  if(NOT _zl_FOLDERS OR NOT _zl_DOC)
    message(FATAL_ERROR "cmake/Layers.cmake: layer ${name} needs FOLDERS and DOC")
  endif()
  foreach(_zl_below IN LISTS _zl_USES _zl_SEES)
    if(NOT _zl_below IN_LIST ZAP_LAYERS)
      message(FATAL_ERROR "cmake/Layers.cmake: layer ${name} builds on ${_zl_below}, "
        "which is not a layer above it in the table")
    endif()
  endforeach()
  list(APPEND ZAP_LAYERS ${name})
  set(ZAP_LAYER_${name}_FOLDERS ${_zl_FOLDERS})
  set(ZAP_LAYER_${name}_LIBRARY ${_zl_LIBRARY})
  if(_zl_LIBRARY AND NOT DEFINED ZAP_LIBRARY_LAYER_${_zl_LIBRARY})
    set(ZAP_LIBRARY_LAYER_${_zl_LIBRARY} ${name})
  endif()
  set(ZAP_LAYER_${name}_USES ${_zl_USES})
  set(ZAP_LAYER_${name}_SEES ${_zl_SEES})
  set(ZAP_LAYER_${name}_FOR_TESTS ${_zl_FOR_TESTS})
  set(ZAP_LAYER_${name}_DOC "${_zl_DOC}")
  # What the layer may include: itself and everything it builds on or sees, all the way down.
  set(ZAP_LAYER_${name}_REACH ${name})
  foreach(_zl_below IN LISTS _zl_USES _zl_SEES)
    list(APPEND ZAP_LAYER_${name}_REACH ${ZAP_LAYER_${_zl_below}_REACH})
  endforeach()
  list(REMOVE_DUPLICATES ZAP_LAYER_${name}_REACH)
  foreach(_zl_folder IN LISTS _zl_FOLDERS)
    if(DEFINED ZAP_FOLDER_LAYER_${_zl_folder})
      message(FATAL_ERROR "cmake/Layers.cmake: folder ${_zl_folder} is in two layers")
    endif()
    set(ZAP_FOLDER_LAYER_${_zl_folder} ${name})
  endforeach()
endmacro()

zap_layer(toolkit FOLDERS toolkit LIBRARY toolkit
  DOC "forms, controls, canvas, timers, message boxes, fonts, the headless and SDL2 backends")
zap_layer(platform FOLDERS platform LIBRARY toolkit USES toolkit
  DOC "files and folders, the app-data folder, sound, the random generator, the number of levels (built into the toolkit's library)")
zap_layer(spelling FOLDERS spelling LIBRARY spelling USES platform
  DOC "the spelling-error classification of a row attempt (the same letters and letter case as the check): omissions, insertions, substitutions, transpositions and the Polish confusions")
zap_layer(gallery FOLDERS toolkit/gallery LIBRARY toolkit_gallery USES toolkit
  DOC "every control on one form: the toolkit's own demonstration and snapshot")
zap_layer(log FOLDERS module/log LIBRARY gapfill_log USES platform
  DOC "the module's daily log")
zap_layer(model FOLDERS model LIBRARY gapfill_model USES platform
  DOC "the material model, the current task and its draw, settings, steering, results, display positions, hints")
zap_layer(records FOLDERS module/records LIBRARY gapfill_records USES platform
  DOC "the records crossing to the host, their texts, and the exports' declarations the host binds to")
zap_layer(material FOLDERS material LIBRARY gapfill_material USES model log
  DOC "the archive reader, the material loader, the resource check")
zap_layer(controlbar FOLDERS controlbar LIBRARY gapfill_controlbar USES material records
  DOC "the control bar, its buttons, info panels and the clock")
zap_layer(settings FOLDERS settings LIBRARY gapfill_settings USES platform
  DOC "the settings panel the host embeds and its parameter list")
zap_layer(speech FOLDERS speech LIBRARY gapfill_speech USES platform
  DOC "words and sentences spoken on request: the system's Polish speech synthesizer on a worker thread, with a cache per text")
zap_layer(context FOLDERS module/context LIBRARY gapfill_context
  USES material model log settings records
  DOC "the module's context object, its settings and reports")
zap_layer(screen FOLDERS screen LIBRARY gapfill_screen USES context controlbar settings speech
  DOC "the exercise form and the on-screen keyboard")
zap_layer(exports FOLDERS module/exports LIBRARY gapfill_exports USES screen context settings log
  DOC "the functions the host finds in kol_Gapfill.so, and the library itself")
zap_layer(host FOLDERS host LIBRARY kolaris_parts USES platform spelling SEES records
  DOC "kolaris: links the toolkit alone and reaches the module through its exports")
zap_layer(tools FOLDERS tools LIBRARY zaptools USES controlbar
  DOC "build tools: the archive writer, the clock tiles, text conversion")
zap_layer(testsupport FOR_TESTS FOLDERS testsupport LIBRARY testsupport USES platform SEES exports
  DOC "what the tests of every layer share")
zap_layer(assets FOLDERS assets USES context controlbar tools testsupport
  DOC "the material, and the tests of the archive the build writes from it")
zap_layer(bench FOLDERS bench USES gallery material exports host records testsupport
  DOC "benchmarks, each against a baseline in the same run")
zap_layer(hostbench FOLDERS bench/host USES host records testsupport SEES bench
  DOC "benchmarks of the host program's own parts (the results store, the window with years of trainings), each against a baseline in the same run")
zap_layer(fuzz FOLDERS fuzz USES material testsupport
  DOC "libFuzzer targets for the parsers of outside data")

# The layer of folder (relative to the top), or "" when the table names it nowhere.
function(zap_folder_layer folder out)
  if(DEFINED ZAP_FOLDER_LAYER_${folder})
    set(${out} ${ZAP_FOLDER_LAYER_${folder}} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The libraries layer links: those of the layers it uses, never its own.
function(zap_layer_links layer out)
  set(libs "")
  foreach(below IN LISTS ZAP_LAYER_${layer}_USES)
    set(lib ${ZAP_LAYER_${below}_LIBRARY})
    if(lib AND NOT lib STREQUAL ZAP_LAYER_${layer}_LIBRARY)
      list(APPEND libs ${lib})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The README's layer section, as the table gives it.
function(zap_layers_markdown out)
  set(text "| layer | folders | builds on | sees (headers only) | what it holds |\n|---|---|---|---|---|\n")
  foreach(layer IN LISTS ZAP_LAYERS)
    set(folders "")
    foreach(folder IN LISTS ZAP_LAYER_${layer}_FOLDERS)
      list(APPEND folders "`${folder}/`")
    endforeach()
    list(JOIN folders ", " folders)
    list(JOIN ZAP_LAYER_${layer}_USES ", " uses)
    list(JOIN ZAP_LAYER_${layer}_SEES ", " sees)
    if(uses STREQUAL "")
      set(uses "—")
    endif()
    set(doc "${ZAP_LAYER_${layer}_DOC}")
    if(ZAP_LAYER_${layer}_FOR_TESTS)
      string(APPEND doc " (tests only)")
    endif()
    string(APPEND text "| ${layer} | ${folders} | ${uses} | ${sees} | ${doc} |\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
