# The game library: everything above the engine, from the shell to the levels and the piece
# that puts them together. It links the engine only: no window, no sound device, no JNI.
corvalis_sources(GAME_SOURCES app screens hud kit levels game)
# The JNI ad service is built only where a JVM is found (app/jni.cmake).
list(FILTER GAME_SOURCES EXCLUDE REGEX "/app/jni/")
add_library(corvalis_game STATIC ${GAME_SOURCES})
target_link_libraries(corvalis_game PUBLIC engine)
target_include_directories(corvalis_game PUBLIC ${PROJECT_SOURCE_DIR})
add_subdirectory(tools/player)
add_subdirectory(tools/monkey)
file(GLOB GAME_EXTRA_CMAKE CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cmake)
foreach(f ${GAME_EXTRA_CMAKE})
  include(${f})
endforeach()
# The phone library: the whole game with the host's and the ad service's JNI entry points.
include(${PROJECT_SOURCE_DIR}/phone/phone.cmake)
