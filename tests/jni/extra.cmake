# The JNI ad service against a real JVM embedded in the test program, with Java test doubles of
# the service's classes compiled at build time.
if(NOT TARGET corvalis_jni)
  return()
endif()

# javac from the same JDK as the JVM we link, so the class files always load.
get_filename_component(CORVALIS_JDK_HOME ${JAVA_INCLUDE_PATH} DIRECTORY)
find_program(CORVALIS_JAVAC javac HINTS ${CORVALIS_JDK_HOME}/bin NO_DEFAULT_PATH)
if(NOT CORVALIS_JAVAC)
  find_package(Java COMPONENTS Development)
  set(CORVALIS_JAVAC ${Java_JAVAC_EXECUTABLE})
endif()
if(NOT CORVALIS_JAVAC)
  message(STATUS "No javac found: the JNI ad service tests are not built")
  return()
endif()

set(JNI_TEST_JAVA_DIR ${CMAKE_CURRENT_LIST_DIR}/java)
file(GLOB_RECURSE JNI_TEST_JAVA CONFIGURE_DEPENDS ${JNI_TEST_JAVA_DIR}/*.java)
set(JNI_TEST_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/jni_classes)
set(JNI_TEST_STAMP ${JNI_TEST_CLASSES}/compiled.stamp)
add_custom_command(OUTPUT ${JNI_TEST_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${JNI_TEST_CLASSES}
  COMMAND ${CORVALIS_JAVAC} -encoding UTF-8 -d ${JNI_TEST_CLASSES} ${JNI_TEST_JAVA}
  COMMAND ${CMAKE_COMMAND} -E touch ${JNI_TEST_STAMP}
  DEPENDS ${JNI_TEST_JAVA}
  COMMENT "Compiling the Java test doubles of the ad service")
add_custom_target(jni_test_classes DEPENDS ${JNI_TEST_STAMP})

file(GLOB_RECURSE JNI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(jni_tests ${JNI_TEST_SOURCES})
add_dependencies(jni_tests jni_test_classes)
target_link_libraries(jni_tests PRIVATE corvalis_jni GTest::gtest_main JNI::JVM ${CMAKE_DL_LIBS})
target_compile_definitions(jni_tests PRIVATE
  CORVALIS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CORVALIS_BINARY_DIR="${PROJECT_BINARY_DIR}"
  CORVALIS_JNI_CLASSPATH="${JNI_TEST_CLASSES}")
# The tests look the Java entry points up by their exported names, as the VM would.
get_filename_component(CORVALIS_JVM_DIR ${JAVA_JVM_LIBRARY} DIRECTORY)
set_target_properties(jni_tests PROPERTIES ENABLE_EXPORTS ON BUILD_RPATH ${CORVALIS_JVM_DIR})
# Under AddressSanitizer the program sets its own ASan options (TestJvm.cpp).
gtest_discover_tests(jni_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets")
