# The controls built on the core (shapes, images, speed buttons, check boxes, radio buttons
# and groups, combo boxes, edit boxes, up-downs) and the SDL backend.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Frame3D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TStrings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TShape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpeedButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCheckControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCheckBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TRadioButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TGroupBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TRadioGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TComboBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TComboDropList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TUpDown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlKeyMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlBackend.cpp)

zap_add_test(NAME toolkit_controls_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AccelChar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TShape_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TImage_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TSpeedButton_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TRadioButton_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TComboBox_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TEdit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TUpDown_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlKeyMap_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlBackend_test.cpp
  LIBS toolkit PkgConfig::SDL2 PkgConfig::CAIRO)

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/gallery ${CMAKE_CURRENT_BINARY_DIR}/gallery)
