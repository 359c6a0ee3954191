# The pinned font mapping (fontconfig rules loaded before Pango starts).
target_sources(toolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp)
