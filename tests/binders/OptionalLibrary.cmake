# A tiny optional library of our own, named like the real signal library, in a folder of its
# own so only the test that puts it on the search path finds it.
add_library(sv_fake_ipps SHARED ${CMAKE_CURRENT_LIST_DIR}/optional/FakeIpps.c)
set_target_properties(sv_fake_ipps PROPERTIES PREFIX "" OUTPUT_NAME "ipps-5.1" SUFFIX ".dll"
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/optional-library)
add_dependencies(test_binders sv_fake_ipps)
target_compile_definitions(test_binders PRIVATE
                           SV_FAKE_LIBRARY_DIR="${CMAKE_CURRENT_BINARY_DIR}/optional-library")
