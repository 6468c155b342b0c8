# Pictures and text are decoded and drawn with SDL2's image, font and software-rendering
# libraries; particle files are read with pugixml. None of these opens a window.
pkg_check_modules(CORVALIS_MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf pugixml)
target_link_libraries(engine PUBLIC PkgConfig::CORVALIS_MEDIA)
