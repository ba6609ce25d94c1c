# The monkey test: its own program and ctest label (it runs for a minute), built from the main
# window's test fixture and the audio tests' block counter.
add_executable(test_monkey ${CMAKE_CURRENT_LIST_DIR}/MonkeyTest.cpp
               ${PROJECT_SOURCE_DIR}/tests/app/MainWindowFixture.cpp
               ${PROJECT_SOURCE_DIR}/tests/app/StartupSteps.cpp
               ${PROJECT_SOURCE_DIR}/tests/audio/road/BlockTap.cpp)
target_link_libraries(test_monkey PRIVATE sv_test_support sv_app Qt6::Test GTest::gtest)
sv_test_code(test_monkey)
gtest_discover_tests(test_monkey DISCOVERY_TIMEOUT 120
  # Started first (a high cost), so its minute overlaps the other tests.
  PROPERTIES TIMEOUT 300 COST 1000 LABELS monkey ENVIRONMENT QT_QPA_PLATFORM=offscreen)
