target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp)
zap_add_test(NAME platform_base_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Files_test.cpp ${CMAKE_CURRENT_LIST_DIR}/Random_test.cpp
  LIBS toolkit)
