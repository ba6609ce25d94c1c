# Build helpers shared by every folder.
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/FormData.cmake)

# sv_library(<target> [NUMERIC] [TONE_ROAD] [EXCLUDE <subdir>...] [DEPS <targets>...])
# One static library from every source below the current folder. NUMERIC folders
# keep floating-point results reproducible (no contraction into fused multiply-adds).
# TONE_ROAD libraries hold code a playing tone runs on every block: each function gets a
# section of its own, so that sv_tone_road_layout can place the hot ones side by side.
function(sv_library target)
  cmake_parse_arguments(SV "NUMERIC;TONE_ROAD" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(sub IN LISTS SV_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${target} STATIC ${sources})
    # Eight sources per compiler run: Qt's headers are most of a source's compile time, and CI
    # builds every library three times. Numeric libraries compile alone, so their kernels stay
    # as measured (several define lane widths before including a shared body).
    if(NOT SV_NUMERIC)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${SV_DEPS})
    if(SV_NUMERIC)
      # -Wno-psabi: their kernels pass vectors only between inline functions of one library, so
      # GCC's note that passing such arguments changed in version 4.6 concerns no caller.
      target_compile_options(${target} PRIVATE -ffp-contract=off -Wno-psabi)
    endif()
    if(SV_TONE_ROAD)
      target_compile_options(${target} PRIVATE -ffunction-sections)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${SV_DEPS})
  endif()
endfunction()

# sv_tone_road_layout(<target>...)
# Links programs that play tones with the functions listed in cmake/ToneRoadFunctions.txt
# (written by scripts/tone-road-functions) placed side by side: a block then runs through a
# dozen pages of code instead of five dozen, and on a virtual machine every distinct page a
# wake-up touches costs (bench/wake_cost). Sanitizer trees keep the plain link.
function(sv_tone_road_layout)
  if(SV_SANITIZE)
    return()
  endif()
  set(order ${PROJECT_SOURCE_DIR}/cmake/ToneRoadFunctions.txt)
  foreach(target IN LISTS ARGN)
    target_link_options(${target} PRIVATE -fuse-ld=lld -Wl,--symbol-ordering-file=${order}
                        -Wl,--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
  endforeach()
endfunction()

# sv_test_code(<target>...)
# Test code's own compile options. The plain tree builds it at -O1: its checks are not the
# product, whose libraries keep -O2, and -O1 compiles a test batch in a fifth less time. The
# sanitizer tree leaves out the fuzz engine's coverage, which only the fuzz targets' libraries
# need (a tenth of its test compile time, and tests run without the counters).
function(sv_test_code)
  foreach(target IN LISTS ARGN)
    if(NOT SV_SANITIZE)
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
    endif()
    if(SV_FUZZ)
      target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()

# sv_tests(<folder> [THREADED <sources>...] DEPS <targets>...)
# One GoogleTest program per tests/<folder>, from every source below it, compiled eight sources
# at a time (UNITY_SKIP in tests/CMakeLists.txt lists those compiled alone); its tests carry the
# folder's name as their ctest label (ctest -L audio). A folder that names THREADED sources
# (relative to tests/) is built from those alone under ThreadSanitizer: the others start no
# thread of their own, so building them there would only cost time.
function(sv_tests folder)
  cmake_parse_arguments(SV "" "" "THREADED;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(SV_THREADED AND SV_SANITIZE STREQUAL "thread")
    list(TRANSFORM SV_THREADED PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    foreach(source IN LISTS SV_THREADED)
      if(NOT source IN_LIST sources)
        message(FATAL_ERROR "sv_tests(${folder}): no threaded test source ${source}")
      endif()
    endforeach()
    set(sources ${SV_THREADED})
  endif()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -ffp-contract=off)
  sv_test_code(${name})
  target_link_libraries(${name} PRIVATE sv_test_support ${SV_DEPS} GTest::gtest GTest::gmock)
  # Eight test sources per compiler run: GoogleTest's and Qt's headers are most of a test
  # source's compile time, and CI builds every test program three times.
  # A test fixture in an anonymous namespace is fine in its own source; in a batch GCC would
  # warn that the source is included (clang has no such warning).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 300 LABELS ${folder} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
