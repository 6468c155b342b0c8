# The native library a phone app loads (libcorvalis_native.so): the whole game, the host that
# drives it and the JNI entry points, with the Java classes that declare the natives compiled
# into build/corvalis-phone.jar. Built only where a JDK is found (app/jni.cmake).
if(NOT TARGET corvalis_jni)
  return()
endif()

file(GLOB CORVALIS_PHONE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/phone/*.cpp)
add_library(corvalis_native SHARED $<TARGET_OBJECTS:corvalis_jni> ${CORVALIS_PHONE_SOURCES})
target_include_directories(corvalis_native SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
target_link_libraries(corvalis_native PRIVATE corvalis_game)
# Only the VM's entry points are exported: the game inside is the library's own business, and
# a phone loads a smaller library faster.
set(CORVALIS_PHONE_EXPORTS ${PROJECT_SOURCE_DIR}/phone/exports.map)
target_link_options(corvalis_native PRIVATE -Wl,--version-script=${CORVALIS_PHONE_EXPORTS}
  -Wl,--no-undefined)
set_target_properties(corvalis_native PROPERTIES LINK_DEPENDS ${CORVALIS_PHONE_EXPORTS}
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# javac from the same JDK as the JVM headers, so the classes load in that VM.
get_filename_component(CORVALIS_JDK_HOME ${JAVA_INCLUDE_PATH} DIRECTORY)
find_program(CORVALIS_JAVAC javac HINTS ${CORVALIS_JDK_HOME}/bin NO_DEFAULT_PATH)
find_program(CORVALIS_JAR jar HINTS ${CORVALIS_JDK_HOME}/bin NO_DEFAULT_PATH)
if(NOT CORVALIS_JAVAC OR NOT CORVALIS_JAR)
  message(STATUS "No javac or jar found: the phone library's Java classes are not built")
  return()
endif()
file(GLOB_RECURSE CORVALIS_PHONE_JAVA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/phone/java/*.java)
set(CORVALIS_PHONE_CLASSES ${PROJECT_BINARY_DIR}/phone_classes)
set(CORVALIS_PHONE_JAR ${PROJECT_BINARY_DIR}/corvalis-phone.jar)
add_custom_command(OUTPUT ${CORVALIS_PHONE_JAR}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CORVALIS_PHONE_CLASSES}
  # Class files an Android toolchain still reads.
  COMMAND ${CORVALIS_JAVAC} -encoding UTF-8 --release 11 -d ${CORVALIS_PHONE_CLASSES} ${CORVALIS_PHONE_JAVA}
  COMMAND ${CORVALIS_JAR} --create --file ${CORVALIS_PHONE_JAR} -C ${CORVALIS_PHONE_CLASSES} .
  DEPENDS ${CORVALIS_PHONE_JAVA}
  COMMENT "Compiling the phone library's Java classes")
add_custom_target(corvalis_phone_jar ALL DEPENDS ${CORVALIS_PHONE_JAR})
