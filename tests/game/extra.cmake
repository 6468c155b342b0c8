# The game tests also run the corvalis program itself; build it first.
if(TARGET corvalis)
  add_dependencies(game_tests corvalis)
  # The navigation a new player takes, as a regression script run by the program.
  add_test(NAME qa.navigation
    COMMAND corvalis --headless --seed 1 --data-dir ${PROJECT_BINARY_DIR}/qa-navigation-data
            --script ${PROJECT_SOURCE_DIR}/qa/navigation.txt)
  set_tests_properties(qa.navigation PROPERTIES ENVIRONMENT "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endif()
