# Text, date-time, error and memory-stream helpers that everything else builds on.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SysUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMemoryStream.cpp)
zap_add_test(NAME toolkit_base_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SysUtils_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DateTime_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TMemoryStream_test.cpp
  LIBS toolkit)
