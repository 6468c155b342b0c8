# The asset pack test: checks the manifest of tools/assets against the files in assets/.
# It needs the image, font and XML libraries and the engine's picture reading (a picture is
# what the engine makes of its file), but none of the game, so it is its own target.
pkg_check_modules(CORVALIS_ASSET_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer pugixml)
file(GLOB asset_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(assets_tests ${asset_test_sources})
target_link_libraries(assets_tests PRIVATE GTest::gtest_main engine PkgConfig::CORVALIS_ASSET_LIBS)
target_compile_definitions(assets_tests PRIVATE
  CORVALIS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CORVALIS_BINARY_DIR="${PROJECT_BINARY_DIR}")
gtest_discover_tests(assets_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# The pack is the generator's output byte for byte and no picture carries its file name. Runs the
# generator's picture recipes, so it needs Debian's python3 with Pillow (scripts/packages.txt).
add_test(NAME AssetPictures.CarryNoFileNamesAndMatchTheGenerator
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/pictures_carry_no_names.py ${PROJECT_SOURCE_DIR}/assets)
