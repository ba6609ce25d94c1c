# Under ThreadSanitizer only: a race of our own under Qt's event loop, which the suppressions in
# scripts/tsan.supp must leave reported. The test passes when the checker reports it.
if(SV_SANITIZE STREQUAL "thread")
  add_executable(tsan_race_demo ${CMAKE_CURRENT_LIST_DIR}/RaceDemo.cpp)
  target_link_libraries(tsan_race_demo PRIVATE Qt6::Core Threads::Threads)
  add_test(NAME TsanRaceDemo.ARaceUnderQtsEventLoopIsReported COMMAND tsan_race_demo)
  set_tests_properties(TsanRaceDemo.ARaceUnderQtsEventLoopIsReported PROPERTIES
    PASS_REGULAR_EXPRESSION "WARNING: ThreadSanitizer: data race" LABELS tsan)
endif()
