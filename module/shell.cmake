# The module's exports, the hand-over of the results, and the shared library the host loads.
target_sources(gapfill PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/GapfillMain.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SendResults.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ClosingLine.cpp)

# Unique global symbols would keep the library mapped after dlclose, so a host that
# unloads the module would never run its unload hook nor free its code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(gapfill PRIVATE -fno-gnu-unique)
endif()

# kol_Gapfill.so: every object of the module, exporting only the host contract
# (kol_Gapfill.map), binding its own symbols to itself, with nothing left unresolved.
add_library(kol_Gapfill SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
set_target_properties(kol_Gapfill PROPERTIES PREFIX "" OUTPUT_NAME kol_Gapfill)
target_link_libraries(kol_Gapfill PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,gapfill>")
target_link_options(kol_Gapfill PRIVATE
  -Wl,--version-script=${CMAKE_CURRENT_SOURCE_DIR}/kol_Gapfill.map
  -Wl,-Bsymbolic
  -Wl,--no-undefined)
set_property(TARGET kol_Gapfill APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/kol_Gapfill.map)

zap_add_test(NAME module_shell_test
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/GapfillMain_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/SendResults_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ModuleLoad_test.cpp
  LIBS gapfill ${CMAKE_DL_LIBS})
# The loading test opens the built library from the bin folder.
add_dependencies(module_shell_test kol_Gapfill)
