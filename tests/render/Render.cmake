# The reference pictures: test_render paints each case and compares it with
# tests/render/references/<case>.png (scripts/render-references records them); on a mismatch the
# actual and difference pictures go to render-output/ in this build folder.
sv_tests(render DEPS sv_app)
target_compile_definitions(
  test_render PRIVATE SV_RENDER_REFERENCES="${CMAKE_CURRENT_SOURCE_DIR}/render/references"
                      SV_RENDER_OUTPUT="${CMAKE_CURRENT_BINARY_DIR}/render-output")
