# The phone library as a phone app uses it: loaded into a real JVM by System.loadLibrary, with
# -Xcheck:jni, and driven from Java through its natives. Its trace and its frames are held
# against the headless program's.
if(NOT TARGET corvalis_phone_jar)
  return()
endif()

add_test(NAME phone.library_exports_the_entry_points_and_holds_the_game
  COMMAND sh -c "dyn=$(nm -D --defined-only '$<TARGET_FILE:corvalis_native>') || exit 1
    all=$(nm -C --defined-only '$<TARGET_FILE:corvalis_native>') || exit 1
    for s in JNI_OnLoad Java_com_sdk_pexora_PexoraRewardedAdmob_PexoraOnRewardADLoaded \
             Java_com_sdk_pexora_PexoraRewardedAdmob_PexoraOnRewardAdFailedToLoad \
             Java_com_sdk_pexora_PexoraRewardedAdmob_PexoraOnUserEarnedReward \
             Java_com_corvalis_phone_NativeGame_nativeInit Java_com_corvalis_phone_NativeGame_nativeStep \
             Java_com_corvalis_phone_NativeGame_nativeDrawFrame Java_com_corvalis_phone_NativeGame_nativeBackKey; do
      echo \"$dyn\" | grep -q \" T $s\$\" || { echo \"not exported: $s\"; exit 1; }
    done
    for s in 'GameApp::applicationDidFinishLaunching' 'LoadingScreen::createScene' 'SpaLevel' \
             'eng::Director::runFrame' 'openGame'; do
      echo \"$all\" | grep -q \"$s\" || { echo \"not in the library: $s\"; exit 1; }
    done
    if echo \"$dyn\" | grep -q ' T _Z'; then echo 'C++ symbols are exported'; exit 1; fi")

# The java launcher is not built with the sanitizers: their runtimes are preloaded into it so
# that it can load a sanitized library. The VM uses SIGSEGV on purpose and keeps what it holds
# at exit, hence the options.
set(PHONE_TEST_ENVIRONMENT)
if(CORVALIS_SANITIZE)
  set(preload)
  foreach(runtime libasan.so libubsan.so)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND preload ${path})
  endforeach()
  list(JOIN preload " " preload)
  set(PHONE_TEST_ENVIRONMENT "LD_PRELOAD=${preload}"
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()

set(PHONE_TEST_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/phone_test_classes)
file(GLOB_RECURSE PHONE_TEST_JAVA CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/java/*.java
  ${PROJECT_SOURCE_DIR}/tests/jni/java/com/*.java)
add_custom_command(OUTPUT ${PHONE_TEST_CLASSES}/compiled.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PHONE_TEST_CLASSES}
  COMMAND ${CORVALIS_JAVAC} -encoding UTF-8 -cp ${CORVALIS_PHONE_JAR} -d ${PHONE_TEST_CLASSES} ${PHONE_TEST_JAVA}
  COMMAND ${CMAKE_COMMAND} -E touch ${PHONE_TEST_CLASSES}/compiled.stamp
  DEPENDS ${PHONE_TEST_JAVA} ${CORVALIS_PHONE_JAR}
  COMMENT "Compiling the phone test's Java side")
add_custom_target(phone_test_classes ALL DEPENDS ${PHONE_TEST_CLASSES}/compiled.stamp corvalis_native)

get_filename_component(CORVALIS_JDK_HOME ${JAVA_INCLUDE_PATH} DIRECTORY)
find_program(CORVALIS_JAVA java HINTS ${CORVALIS_JDK_HOME}/bin NO_DEFAULT_PATH)
# name script device at(-1: no frame) assets(folder, or package: a zip read through Java)
set(PHONE_RUNS
  "navigation ${PROJECT_SOURCE_DIR}/qa/navigation.txt 768x1024 9.0 folder"
  "lifecycle ${CMAKE_CURRENT_LIST_DIR}/lifecycle.txt 1080x1920 12.0 package")
foreach(run ${PHONE_RUNS})
  separate_arguments(run)
  list(GET run 0 name)
  list(GET run 1 script)
  list(GET run 2 device)
  list(GET run 3 at)
  list(GET run 4 assets)
  add_test(NAME phone.${name}_played_from_java_matches_the_headless_run
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/play_from_java.sh ${CORVALIS_JAVA}
      ${PROJECT_BINARY_DIR} ${CORVALIS_PHONE_JAR} ${PHONE_TEST_CLASSES} ${script} ${device} ${at}
      ${CMAKE_CURRENT_BINARY_DIR}/phone_${name} ${PROJECT_SOURCE_DIR}/assets ${assets})
  if(PHONE_TEST_ENVIRONMENT)
    set_tests_properties(phone.${name}_played_from_java_matches_the_headless_run
      PROPERTIES ENVIRONMENT "${PHONE_TEST_ENVIRONMENT}")
  endif()
endforeach()

# How an app's process ends with the library loaded (Teardown.java): each must exit with 0 and
# no complaint, in the sanitizer build too.
set(PHONE_JAVA sh ${CMAKE_CURRENT_LIST_DIR}/run_java.sh ${CORVALIS_JAVA} ${PROJECT_BINARY_DIR}
  ${CORVALIS_PHONE_JAR} ${PHONE_TEST_CLASSES})
foreach(how exit-at-once exit-mid-game exit-busy main-returns exit-no-game reinit-exit)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/phone_teardown_${how})
  add_test(NAME phone.teardown_${how}_ends_the_process_cleanly
    COMMAND ${PHONE_JAVA} ${out} corvalis.phonetest.Teardown ${how} ${PROJECT_SOURCE_DIR}/assets ${out}/data)
  list(APPEND PHONE_JAVA_TESTS phone.teardown_${how}_ends_the_process_cleanly)
endforeach()

# Touches and lifecycle calls from a UI thread, frames from a render thread and a second init
# from a third, for several seconds.
set(out ${CMAKE_CURRENT_BINARY_DIR}/phone_any_thread)
add_test(NAME phone.every_entry_point_is_safe_from_any_thread
  COMMAND ${PHONE_JAVA} ${out} corvalis.phonetest.AnyThread ${PROJECT_SOURCE_DIR}/assets ${out}/data 5)
list(APPEND PHONE_JAVA_TESTS phone.every_entry_point_is_safe_from_any_thread)
if(PHONE_TEST_ENVIRONMENT)
  set_tests_properties(${PHONE_JAVA_TESTS} PROPERTIES ENVIRONMENT "${PHONE_TEST_ENVIRONMENT}")
endif()

# The README's example of what an app does compiles against the jar as it is.
add_test(NAME phone.readme_example_compiles
  COMMAND sh -c "out='${CMAKE_CURRENT_BINARY_DIR}/phone_readme' && rm -rf \"$out\" && mkdir -p \"$out/src\" &&
    sed -n '/^```java$/,/^```$/p' '${PROJECT_SOURCE_DIR}/README.md' | sed '1d;$d' > \"$out/src/GameView.java\" &&
    grep -q 'class GameView' \"$out/src/GameView.java\" &&
    '${CORVALIS_JAVAC}' -Xlint:all -Werror -cp '${CORVALIS_PHONE_JAR}' -d \"$out\" \"$out/src/GameView.java\"")
