# The whole game played from launch by `corvalis --autoplay`: every level with a solution
# script in qa/, through the level chain; it must end with status 0.
if(TARGET corvalis)
  add_test(NAME qa.autoplay
    COMMAND sh -c "rm -rf '${PROJECT_BINARY_DIR}/qa-autoplay-data' &&
      '$<TARGET_FILE:corvalis>' --autoplay --headless --seed 1 --data-dir '${PROJECT_BINARY_DIR}/qa-autoplay-data'")
  set_tests_properties(qa.autoplay PROPERTIES ENVIRONMENT
    "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;CORVALIS_QA=${PROJECT_SOURCE_DIR}/qa")
endif()

# The whole game, played twice with one seed, gives the same trace byte for byte: nothing in it
# depends on the wall clock, on addresses or on the order of a hash table.
if(TARGET corvalis)
  set(QA_TWICE_DIR ${PROJECT_BINARY_DIR}/qa-autoplay-twice)
  add_test(NAME qa.autoplay_is_repeatable
    COMMAND sh -c "rm -rf '${QA_TWICE_DIR}' && mkdir -p '${QA_TWICE_DIR}' &&
      '$<TARGET_FILE:corvalis>' --autoplay --headless --trace --seed 7 --data-dir '${QA_TWICE_DIR}/a' > '${QA_TWICE_DIR}/a.txt' &&
      '$<TARGET_FILE:corvalis>' --autoplay --headless --trace --seed 7 --data-dir '${QA_TWICE_DIR}/b' > '${QA_TWICE_DIR}/b.txt' &&
      grep -q 'scene Eating_View' '${QA_TWICE_DIR}/a.txt' &&
      cmp '${QA_TWICE_DIR}/a.txt' '${QA_TWICE_DIR}/b.txt'")
  set_tests_properties(qa.autoplay_is_repeatable PROPERTIES ENVIRONMENT
    "CORVALIS_ASSETS=${PROJECT_SOURCE_DIR}/assets;CORVALIS_QA=${PROJECT_SOURCE_DIR}/qa")
endif()
