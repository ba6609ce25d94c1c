# The program with a scripted user built in (Start, a second of tone, the Exit tab), for tests
# that run it in a child process and check how it ends.
add_executable(sonvexa_scripted ${PROJECT_SOURCE_DIR}/app/program/main.cpp
               ${CMAKE_CURRENT_LIST_DIR}/ScriptedUser.cpp)
target_link_libraries(sonvexa_scripted PRIVATE sv_app Qt6::Test)
add_dependencies(test_app sonvexa_scripted)
target_compile_definitions(test_app PRIVATE
                           SV_SCRIPTED_PROGRAM="$<TARGET_FILE:sonvexa_scripted>")
