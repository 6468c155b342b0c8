# The desktop backend: the window and its frame loop, mouse and touch input, SDL_mixer sound.
# A library of its own, so that the game and the phone library never link a window system.
file(GLOB ENGINE_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/backends/sdl/*.cpp)
add_library(engine_desktop STATIC ${ENGINE_SDL_SOURCES})
pkg_check_modules(CORVALIS_DESKTOP REQUIRED IMPORTED_TARGET SDL2_mixer)
target_link_libraries(engine_desktop PUBLIC engine PkgConfig::CORVALIS_DESKTOP)
