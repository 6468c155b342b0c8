# The game built for the browser and played in headless chromium through real touch events:
# its trace must be the headless trace of qa/navigation.txt, a frame of the page the headless
# screenshot of the same moment, and the store must survive a reload. The first run builds
# the web libraries from Debian's sources (a few minutes); the build folder is kept.
add_test(NAME web_page_plays_navigation
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/browser_test.sh $<TARGET_FILE:corvalis>
          ${PROJECT_SOURCE_DIR}/qa/navigation.txt 11.5 ${PROJECT_BINARY_DIR}/web-run)
set_tests_properties(web_page_plays_navigation PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1800)
