# Checks that every include of the module's code runs down the layers, never up or across:
#   toolkit < platform < log < model, records < material < controlbar, settings < context
#   < screen < exports.
# A unit may include its own layer and any lower one; two layers of one rank never include
# each other. The host may include the toolkit, the platform layer and the module's contract
# (its exports header and the records it names), nothing else of the module. Only tests
# include the test support. Run by the build (target layer_check) as
#   cmake -DSOURCE_DIR=<top> -P CheckLayers.cmake

set(_rank_toolkit 0)
set(_rank_platform 1)
set(_rank_log 2)
set(_rank_model 3)
set(_rank_records 3)
set(_rank_material 4)
set(_rank_controlbar 5)
set(_rank_settings 5)
set(_rank_context 6)
set(_rank_screen 7)
set(_rank_exports 8)

# The layer a file (path relative to the top) belongs to, or "" for files outside the module.
function(layer_of path out)
  set(layer "")
  if(path MATCHES "^module/log/")
    set(layer log)
  elseif(path MATCHES "^module/records/")
    set(layer records)
  elseif(path MATCHES "^module/exports/")
    set(layer exports)
  elseif(path MATCHES "^module/context/")
    set(layer context)
  elseif(path MATCHES "^(toolkit|platform|model|material|controlbar|settings|screen|host|testsupport)/")
    string(REGEX REPLACE "/.*" "" layer "${path}")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/toolkit/*.h ${SOURCE_DIR}/toolkit/*.cpp
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp
  ${SOURCE_DIR}/module/*.h ${SOURCE_DIR}/module/*.cpp
  ${SOURCE_DIR}/model/*.h ${SOURCE_DIR}/model/*.cpp
  ${SOURCE_DIR}/material/*.h ${SOURCE_DIR}/material/*.cpp
  ${SOURCE_DIR}/controlbar/*.h ${SOURCE_DIR}/controlbar/*.cpp
  ${SOURCE_DIR}/settings/*.h ${SOURCE_DIR}/settings/*.cpp
  ${SOURCE_DIR}/screen/*.h ${SOURCE_DIR}/screen/*.cpp
  ${SOURCE_DIR}/host/*.h ${SOURCE_DIR}/host/*.cpp)

set(_faults "")
foreach(file IN LISTS _files)
  layer_of("${file}" from)
  set(is_test FALSE)
  if(file MATCHES "_test\\.cpp$")
    set(is_test TRUE)
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    layer_of("${header}" to)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(to STREQUAL "testsupport")
      if(NOT is_test)
        string(APPEND _faults "  ${file}: ${header} (test support in code that is no test)\n")
      endif()
      continue()
    endif()
    if(from STREQUAL "host")
      if(NOT to MATCHES "^(toolkit|platform|records)$")
        string(APPEND _faults "  ${file}: ${header} (the host reaches the module only through its exports)\n")
      endif()
      continue()
    endif()
    if(from STREQUAL "testsupport")
      continue()
    endif()
    if(NOT _rank_${to} LESS _rank_${from})
      string(APPEND _faults "  ${file}: ${header} (${from} may not include ${to})\n")
    endif()
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "Includes that run up or across the layers:\n${_faults}")
endif()
