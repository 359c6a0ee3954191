# The sound player: SDL audio on a real machine, a recording player when headless.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WaveSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingSoundPlayer.cpp)

zap_add_test(NAME sound_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SoundPlayer_test.cpp
  LIBS toolkit)
