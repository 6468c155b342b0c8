# Run here under xvfb-run only, not listed again by the folder's test program.
set(DISPLAY_CASES "GpuClip*")

# The media suite once more on a virtual X server, so clipping is also checked on an
# accelerated renderer (masking by blending). Skipped only where xvfb-run is missing. The X and
# GL libraries keep a few allocations until exit, so a sanitizer build does not count leaks here.
add_test(NAME media_clipping_on_a_display
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is missing'; exit 77; }
    exec xvfb-run -a -s '-screen 0 768x1024x24' '$<TARGET_FILE:media_tests>' --gtest_filter='GpuClip*'")
set_tests_properties(media_clipping_on_a_display PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 60 ENVIRONMENT "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;ASAN_OPTIONS=detect_leaks=0")
