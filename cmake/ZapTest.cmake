# zap_add_test(NAME name SOURCES a_test.cpp ... LIBS lib ...)
# One GoogleTest executable per layer, registered with CTest; it may link only its folder's
# layer, what lies below it and the test support (cmake/Layers.cmake). Tests run with the
# working directory set to the build folder and know where to leave pictures.
function(zap_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  zap_check_layer_links(${T_NAME} ${T_LIBS})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE
    ZAP_TEST_OUTPUT_DIR="${ZAP_TEST_OUTPUT_DIR}"
    ZAP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZAP_BIN_DIR="${ZAP_BIN_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "ZAP_HEADLESS=1")
endfunction()
