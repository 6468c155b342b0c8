# Pictures, fonts, sound and property lists for the engine's media layer, and the renderer.
pkg_check_modules(CORVALIS_MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer pugixml)
target_link_libraries(engine PUBLIC PkgConfig::CORVALIS_MEDIA)
file(GLOB_RECURSE ENGINE_RENDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/*.cpp)
target_sources(engine PRIVATE ${ENGINE_RENDER_SOURCES})
