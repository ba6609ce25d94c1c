# Tests that need a real X server, run under xvfb-run where it is installed.
find_program(XVFB_RUN xvfb-run)
add_executable(clipboard_peer ${CMAKE_CURRENT_LIST_DIR}/ClipboardPeer.cpp)
target_link_libraries(clipboard_peer PRIVATE sv_graphics)
if(XVFB_RUN)
  add_test(NAME X11.ClipboardRoundTrip
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:clipboard_peer> check)
  add_test(NAME X11.FillClipboardRoundTrip
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:clipboard_peer> check-fill)
  set_tests_properties(X11.ClipboardRoundTrip X11.FillClipboardRoundTrip PROPERTIES TIMEOUT 120
                       ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()
