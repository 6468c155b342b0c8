# The game tests also run the corvalis program itself; build it first.
if(TARGET corvalis)
  add_dependencies(game_tests corvalis)
  # The navigation a new player takes, as a regression script run by the program.
  # A new player's: a fresh data folder every time, or the coin total of the last run is back.
  add_test(NAME qa.navigation
    COMMAND sh -c "rm -rf '${PROJECT_BINARY_DIR}/qa-navigation-data' &&
      '$<TARGET_FILE:corvalis>' --headless --seed 1 --data-dir '${PROJECT_BINARY_DIR}/qa-navigation-data' --script '${PROJECT_SOURCE_DIR}/qa/navigation.txt'")
  set_tests_properties(qa.navigation PROPERTIES ENVIRONMENT "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endif()

# The pictures each screen asks for, learned from the whole autoplay, are what the screens
# decode ahead of the next one: the committed list must be the one a run makes now. When this
# fails, make it again with the command at the top of screens/ScreenPictures.inc.
if(TARGET corvalis)
  set(SCREEN_PICTURES_DIR ${PROJECT_BINARY_DIR}/qa-screen-pictures)
  add_test(NAME qa.screen_pictures_are_current
    COMMAND sh -c "rm -rf '${SCREEN_PICTURES_DIR}' && mkdir -p '${SCREEN_PICTURES_DIR}' &&
      '$<TARGET_FILE:corvalis>' --autoplay --headless --seed 1 --data-dir '${SCREEN_PICTURES_DIR}/data' --picture-list '${SCREEN_PICTURES_DIR}/ScreenPictures.inc' 2>/dev/null &&
      diff '${PROJECT_SOURCE_DIR}/screens/ScreenPictures.inc' '${SCREEN_PICTURES_DIR}/ScreenPictures.inc'")
  set_tests_properties(qa.screen_pictures_are_current PROPERTIES ENVIRONMENT
    "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;CORVALIS_QA=${PROJECT_SOURCE_DIR}/qa")
endif()

# The monkey's checks are tested on their own against the real game, and its input mashes
# the grown-ups' gate (tests/game/parental_gate_test.cpp).
if(TARGET corvalis_monkey)
  target_link_libraries(game_tests PRIVATE corvalis_monkey)
endif()
