# The capture device tests once more with every write to a named FIFO made late (a writer
# thread that a busy machine runs late), so they cannot lean on the writer keeping pace; 100 ms,
# four blocks' time, keeps the run short. Started early (a high cost): it takes 20-40 s, mostly
# waiting, and as the last test of a run it would leave the other cores idle that long.
add_library(sv_late_fifo_writes SHARED ${CMAKE_CURRENT_LIST_DIR}/LateFifoWrites.cpp)
target_link_libraries(sv_late_fifo_writes PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(test_platform sv_late_fifo_writes)
add_test(NAME LateFifoWrites.CaptureDeviceTests
         COMMAND test_platform --gtest_filter=CaptureDeviceTest.*)
set_tests_properties(LateFifoWrites.CaptureDeviceTests PROPERTIES
  TIMEOUT 300 COST 500 LABELS platform
  ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;LD_PRELOAD=$<TARGET_FILE:sv_late_fifo_writes>;SV_LATE_FIFO_WRITE_MS=100")
