# The module's context object, the records crossing to the host, and their texts.
target_sources(gapfill PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/Gapfiller.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/GapfillerSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TextHandle.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TrnResults.cpp)

zap_add_test(NAME module_context_test
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/Gapfiller_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/TextHandle_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/TrnResults_test.cpp
  LIBS gapfill)
