# The desktop backend: the window and its frame loop, mouse and touch input, SDL_mixer sound.
# It uses the SDL libraries media.cmake already links.
file(GLOB ENGINE_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/backends/sdl/*.cpp)
target_sources(engine PRIVATE ${ENGINE_SDL_SOURCES})
