# Checks the material text against the loader's limits and the picture list before the
# archive is trusted: included from assets/CMakeLists.txt, so paths are taken from this
# file's folder rather than the including one.
find_program(ZAP_PYTHON3 python3)
if(NOT ZAP_PYTHON3)
  message(WARNING "python3 not found: the material text check is not registered")
  return()
endif()
add_test(NAME material_text_check
  COMMAND ${ZAP_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/check_material.py --quiet
          ${CMAKE_CURRENT_LIST_DIR}/kol_Gapfill.txt ${CMAKE_CURRENT_LIST_DIR}/pictures.tsv)
add_test(NAME material_checker_test
  COMMAND ${ZAP_PYTHON3} -B ${CMAKE_CURRENT_LIST_DIR}/check_material_test.py)
