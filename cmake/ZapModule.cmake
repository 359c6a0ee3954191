# zap_add_layer(layer [OBJECT] SOURCES a.cpp ...)
# The library of one layer of the module (its name from cmake/Layers.cmake), static or object,
# position-independent so the shared module can take it in, linking the layers the table says
# it builds on.
function(zap_add_layer layer)
  cmake_parse_arguments(L "OBJECT" "" "SOURCES" ${ARGN})
  set(name ${ZAP_LAYER_${layer}_LIBRARY})
  if(NOT name)
    message(FATAL_ERROR "cmake/Layers.cmake names no library for the layer ${layer}")
  endif()
  if(L_OBJECT)
    add_library(${name} OBJECT ${L_SOURCES})
  else()
    add_library(${name} STATIC ${L_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  zap_link_layer(${name} ${layer})
  # Unique global symbols would keep the module mapped after dlclose, so a host that
  # unloads it would never run its unload hook nor free its code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
  endif()
endfunction()

# zap_link_layer(target layer): target links the libraries of the layers that layer builds on
# (cmake/Layers.cmake), publicly, and is built after the include check.
function(zap_link_layer target layer)
  if(NOT layer IN_LIST ZAP_LAYERS)
    message(FATAL_ERROR "${layer} is no layer of cmake/Layers.cmake")
  endif()
  zap_layer_links(${layer} libs)
  target_link_libraries(${target} PUBLIC ${libs})
  add_dependencies(${target} layer_check)
endfunction()

# zap_check_layer_links(target libs...): the layer libraries a program of this folder links
# (a test, a benchmark) lie in the folder's layer or below it, or are the test support.
function(zap_check_layer_links target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  zap_folder_layer("${folder}" layer)
  if(NOT layer)
    message(FATAL_ERROR "${target}: the folder ${folder} is in no layer of cmake/Layers.cmake")
  endif()
  foreach(lib IN LISTS ARGN)
    set(below ${ZAP_LIBRARY_LAYER_${lib}})
    if(NOT below OR below IN_LIST ZAP_LAYER_${layer}_REACH OR ZAP_LAYER_${below}_FOR_TESTS)
      continue()
    endif()
    message(FATAL_ERROR "${target} (layer ${layer}) links ${lib} of the layer ${below}, "
      "which ${layer} does not build on in cmake/Layers.cmake")
  endforeach()
endfunction()
