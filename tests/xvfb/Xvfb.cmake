# Tests that need a real X server, run under xvfb-run where it is installed.
find_program(XVFB_RUN xvfb-run)
add_executable(clipboard_peer ${CMAKE_CURRENT_LIST_DIR}/ClipboardPeer.cpp)
target_link_libraries(clipboard_peer PRIVATE sv_platform)
if(XVFB_RUN)
  add_test(NAME X11.ClipboardRoundTrip
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:clipboard_peer> check)
  set_tests_properties(X11.ClipboardRoundTrip PROPERTIES TIMEOUT 120
                       ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()
