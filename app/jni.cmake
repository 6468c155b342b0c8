# The JNI ad service: the game's calls into the Java bridge and the entry points Java calls
# back. Built only where a JDK is found; the desktop and headless programs never link it.
find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  option(CORVALIS_JNI "Build the JNI ad service and its tests" ON)
endif()
if(JNI_FOUND AND CORVALIS_JNI AND TARGET corvalis_game)
  file(GLOB_RECURSE CORVALIS_JNI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/jni/*.cpp)
  # An object library, not an archive: nothing in the game calls JNI_OnLoad or the Java entry
  # points, so a linker taking objects from an archive would leave them out of the app's library.
  add_library(corvalis_jni OBJECT ${CORVALIS_JNI_SOURCES})
  # Only the headers: inside an app the VM is already loaded, so libjvm is not linked here.
  target_include_directories(corvalis_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
  target_link_libraries(corvalis_jni PUBLIC corvalis_game)

  set_target_properties(engine corvalis_game corvalis_jni PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
