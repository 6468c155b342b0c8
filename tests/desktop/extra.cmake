# Run here under xvfb-run only, not listed again by the folder's test program.
set(DISPLAY_CASES "RecordingTest.*")

# The windowed program on a virtual X server (Xvfb), sound on SDL's dummy device: it must
# open its window, autoplay a few seconds at real speed, save a frame of its window and end
# cleanly. Skipped only where xvfb-run is missing. Leak checks are off for the windowed runs:
# the X server's client libraries and the GL driver keep a few allocations to the end.
set(DESKTOP_RUN_DIR ${PROJECT_BINARY_DIR}/desktop-run/window)
add_test(NAME desktop_window_plays
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is missing'; exit 77; }
    rm -rf '${DESKTOP_RUN_DIR}' && mkdir -p '${DESKTOP_RUN_DIR}' &&
    exec xvfb-run -a -s '-screen 0 768x1024x24' '$<TARGET_FILE:corvalis>' \
      --autoplay --quit-after 5 --fps \
      --screenshot '${DESKTOP_RUN_DIR}/frame.png' --at 2 --data-dir '${DESKTOP_RUN_DIR}/data'")
set_tests_properties(desktop_window_plays PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 60
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;ASAN_OPTIONS=detect_leaks=0")

# Without a display the program says how to run without one, and fails.
# As a new user meets it: no display variables and no video driver forced. The program says
# so and exits 2 instead of opening a window nowhere.
add_test(NAME desktop_without_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '$<TARGET_FILE:corvalis>' --quit-after 5 --data-dir '${PROJECT_BINARY_DIR}/desktop-run/nodisplay' 2>&1); rc=$?; echo \"$out\"; echo \"exit $rc\"; [ $rc -eq 2 ] && echo \"$out\" | grep -q 'run with --headless'")

# The window plays the very game the headless program plays: the same script and seed give
# the same trace, line for line, at real speed in a window as on the virtual clock.
set(DESKTOP_SAME_DIR ${PROJECT_BINARY_DIR}/desktop-run/same)
set(DESKTOP_SAME_ARGS "--trace --seed 5 --script ${CMAKE_CURRENT_LIST_DIR}/scripts/to_level_selection.txt")
add_test(NAME desktop_window_trace_is_the_headless_trace
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is missing'; exit 77; }
    rm -rf '${DESKTOP_SAME_DIR}' && mkdir -p '${DESKTOP_SAME_DIR}' &&
    xvfb-run -a '$<TARGET_FILE:corvalis>' ${DESKTOP_SAME_ARGS} --data-dir '${DESKTOP_SAME_DIR}/w' > '${DESKTOP_SAME_DIR}/window.txt' &&
    '$<TARGET_FILE:corvalis>' --headless ${DESKTOP_SAME_ARGS} --data-dir '${DESKTOP_SAME_DIR}/h' > '${DESKTOP_SAME_DIR}/headless.txt' &&
    grep -q 'scene levelScreen' '${DESKTOP_SAME_DIR}/headless.txt' &&
    diff '${DESKTOP_SAME_DIR}/headless.txt' '${DESKTOP_SAME_DIR}/window.txt'")
set_tests_properties(desktop_window_trace_is_the_headless_trace PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 60
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;ASAN_OPTIONS=detect_leaks=0")

# A person's play in the window (events pushed into the window's queue), recorded with
# --record, replays headless to the same trace. The screen is larger than the device, so the
# window is the device's size and the pushed window pixels are device pixels.
add_test(NAME desktop_recorded_window_run_replays
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is missing'; exit 77; }
    exec xvfb-run -a -s '-screen 0 1280x1280x24' '$<TARGET_FILE:desktop_tests>' --gtest_filter='RecordingTest.*'")
set_tests_properties(desktop_recorded_window_run_replays PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 180
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;ASAN_OPTIONS=detect_leaks=0")

# A script's run recorded headless (drags and rubs written out a move a frame) replays to
# the same trace: the spa's rubbing steps reach the same counts, to its cheer.
set(DESKTOP_REC_DIR ${PROJECT_BINARY_DIR}/desktop-run/recorded-script)
add_test(NAME desktop_recorded_script_replays
  COMMAND sh -c "rm -rf '${DESKTOP_REC_DIR}' && mkdir -p '${DESKTOP_REC_DIR}' &&
    '$<TARGET_FILE:corvalis>' --headless --trace --seed 3 --script '${PROJECT_SOURCE_DIR}/qa/spa.txt' --record '${DESKTOP_REC_DIR}/spa.txt' --data-dir '${DESKTOP_REC_DIR}/a' > '${DESKTOP_REC_DIR}/played.txt' &&
    '$<TARGET_FILE:corvalis>' --headless --trace --seed 3 --script '${DESKTOP_REC_DIR}/spa.txt' --data-dir '${DESKTOP_REC_DIR}/b' > '${DESKTOP_REC_DIR}/replayed.txt' &&
    grep -q '^# seed 3$' '${DESKTOP_REC_DIR}/spa.txt' && grep -q 'cheer.mp3' '${DESKTOP_REC_DIR}/played.txt' &&
    diff '${DESKTOP_REC_DIR}/played.txt' '${DESKTOP_REC_DIR}/replayed.txt'")
set_tests_properties(desktop_recorded_script_replays PROPERTIES
  ENVIRONMENT "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets")
