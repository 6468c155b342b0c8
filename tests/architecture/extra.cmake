# The house stands one way: no include points up the layer order.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME architecture.includes_point_down
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/layers.py ${PROJECT_SOURCE_DIR})
# The game library is the game without a window system: it must not link the desktop backend.
add_test(NAME architecture.game_library_links_without_the_desktop_backend
  COMMAND sh -c "! grep -q 'engine_desktop\\|SDL2_mixer' '${PROJECT_BINARY_DIR}/CMakeFiles/corvalis_game.dir/link.txt' && ! nm -C --defined-only '$<TARGET_FILE:corvalis_game>' | grep -q 'SimulatedAdService\\|FrameLoop\\|MixerAudio'")
