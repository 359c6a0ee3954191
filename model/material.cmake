# The material model: the category vector, categories, exercises and answer words.
target_sources(gapfill PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/Ccwgapfill.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Ckategoria.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Cvektorkategorii.cpp)

zap_add_test(NAME model_material_test
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/Ccwgapfill_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/Ckategoria_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/Cvektorkategorii_test.cpp
  LIBS gapfill)
