# The web page, built once for the tests below (the first run builds the web libraries from
# Debian's sources, a few minutes; the build folder is kept).
add_test(NAME web_page_builds COMMAND ${CMAKE_CURRENT_LIST_DIR}/build_page.sh)
set_tests_properties(web_page_builds PROPERTIES FIXTURES_SETUP web_page TIMEOUT 1800)

# The game built for the browser and played in headless chromium through real touch events:
# its trace must be the headless trace of qa/navigation.txt, a frame of the page the headless
# screenshot of the same moment, and the store must survive a reload.
add_test(NAME web_page_plays_navigation
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/browser_test.sh $<TARGET_FILE:corvalis>
          ${PROJECT_SOURCE_DIR}/qa/navigation.txt 11.5 ${PROJECT_BINARY_DIR}/web-run)
set_tests_properties(web_page_plays_navigation PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600
                     FIXTURES_REQUIRED web_page)

# The page as an app: compressed download, installable, kept offline and played offline, the
# title's back and the browser's back, the 3:4 box in a landscape window, no simulated ads.
add_test(NAME web_app_installs_and_plays_offline
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/app_test.sh $<TARGET_FILE:corvalis>
          ${PROJECT_SOURCE_DIR}/qa/navigation.txt ${PROJECT_BINARY_DIR}/web-app-run)
set_tests_properties(web_app_installs_and_plays_offline PROPERTIES SKIP_RETURN_CODE 77
                     TIMEOUT 600 FIXTURES_REQUIRED web_page)

# The page's game clock is plain C++ and is tested here, outside the browser.
target_sources(web_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/web/FrameClock.cpp)
