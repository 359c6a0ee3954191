# The toolkit's core: components, controls, forms, painting, the event loop, timers,
# pictures, the basic controls (panel, label, button), message boxes and the headless backend.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TGraphicControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TWinControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCustomControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TGraphic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TBitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TJPEGImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlBackendFallback.cpp)

zap_add_test(NAME toolkit_core_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TComponent_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TTimer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TForm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TLabel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TGraphic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TCanvas_test.cpp
  LIBS toolkit PkgConfig::CAIRO PkgConfig::PANGOCAIRO JPEG::JPEG)
