# The fuzz targets (libFuzzer, clang): built in a tree configured with SV_FUZZ=ON, whose
# libraries carry the engine's coverage; scripts/fuzz runs them.
if(NOT SV_FUZZ)
  return()
endif()

# sv_fuzz_target(<name> DEPS <targets>... SOURCES <sources>...)
function(sv_fuzz_target name)
  cmake_parse_arguments(SV "" "" "DEPS;SOURCES" ${ARGN})
  list(TRANSFORM SV_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/tests/)
  add_executable(${name} ${SV_SOURCES})
  target_link_libraries(${name} PRIVATE ${SV_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

sv_fuzz_target(form_reader_fuzz DEPS sv_platform
               SOURCES fuzz/FormReaderFuzz.cpp platform/rtl/Fixtures.cpp)
sv_fuzz_target(binary_form_fuzz DEPS sv_platform
               SOURCES fuzz/BinaryFormReaderFuzz.cpp platform/rtl/Fixtures.cpp)
sv_fuzz_target(image_arguments_fuzz DEPS sv_resize SOURCES fuzz/ImageArgumentsFuzz.cpp)
sv_fuzz_target(picture_ini_fuzz DEPS sv_platform SOURCES fuzz/PictureIniFuzz.cpp)
sv_fuzz_target(fill_persistence_fuzz DEPS sv_graphics SOURCES fuzz/FillPersistenceFuzz.cpp)
sv_fuzz_target(image_decoding_fuzz DEPS sv_platform SOURCES fuzz/ImageDecodingFuzz.cpp)
sv_fuzz_target(control_form_fuzz DEPS sv_controls SOURCES fuzz/ControlFormFuzz.cpp)
