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
  ${CMAKE_CURRENT_LIST_DIR}/AccelChar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TGraphic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TBitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TJPEGImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HintWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardTyping.cpp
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

# The picture decoders read outside data (task pictures, clock bitmaps): a libFuzzer target
# compiles them in again so the fuzzer sees their coverage.
if(ZAP_FUZZ)
  set(_zap_picture_fuzz_flags -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_executable(fuzz_picture
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TBitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TJPEGImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TGraphic.cpp)
  target_include_directories(fuzz_picture PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(fuzz_picture PRIVATE ${_zap_picture_fuzz_flags})
  target_link_options(fuzz_picture PRIVATE ${_zap_picture_fuzz_flags})
  target_link_libraries(fuzz_picture PRIVATE toolkit PkgConfig::CAIRO JPEG::JPEG)
  add_dependencies(fuzz_all fuzz_picture)
endif()
