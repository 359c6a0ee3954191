# zap_add_layer(name [OBJECT] SOURCES a.cpp ... LIBS lib ...)
# One static (or object) library of the module, position-independent so the shared module
# can take it in, linking only the layers below it.
function(zap_add_layer name)
  cmake_parse_arguments(L "OBJECT" "" "SOURCES;LIBS" ${ARGN})
  if(L_OBJECT)
    add_library(${name} OBJECT ${L_SOURCES})
  else()
    add_library(${name} STATIC ${L_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  add_dependencies(${name} layer_check)
  # Unique global symbols would keep the module mapped after dlclose, so a host that
  # unloads it would never run its unload hook nor free its code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
  endif()
endfunction()
