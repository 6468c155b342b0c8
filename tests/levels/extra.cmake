# The whole game played from launch by `corvalis --autoplay`: every level with a solution
# script in qa/, through the level chain; it must end with status 0.
if(TARGET corvalis)
  add_test(NAME qa.autoplay
    COMMAND corvalis --autoplay --headless --seed 1 --data-dir ${PROJECT_BINARY_DIR}/qa-autoplay-data)
  set_tests_properties(qa.autoplay PROPERTIES ENVIRONMENT
    "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;CORVALIS_QA=${PROJECT_SOURCE_DIR}/qa")
endif()
