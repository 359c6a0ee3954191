# Checks the material text against the loader's limits and the picture list before the
# archive is trusted, prints its progression table and draws the pictures' contact sheets
# into the test output folder: included from assets/CMakeLists.txt, so paths are taken
# from this file's folder rather than the including one. Debian's own python3 comes first,
# since the sheets need its python3-pil.
find_program(ZAP_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(ZAP_PYTHON3 python3)
if(NOT ZAP_PYTHON3)
  message(WARNING "python3 not found: the material text check is not registered")
  return()
endif()
add_test(NAME material_text_check
  COMMAND ${ZAP_PYTHON3} -B ${CMAKE_CURRENT_LIST_DIR}/check_material.py --quiet
          --sheets ${ZAP_TEST_OUTPUT_DIR}/material-pictures
          ${CMAKE_CURRENT_LIST_DIR}/kol_Gapfill.txt ${CMAKE_CURRENT_LIST_DIR}/pictures.tsv)
add_test(NAME material_checker_test
  COMMAND ${ZAP_PYTHON3} -B ${CMAKE_CURRENT_LIST_DIR}/check_material_test.py)
