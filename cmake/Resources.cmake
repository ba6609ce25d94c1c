# sv_resources(<target> TYPE <type> FILES <file>... [NAMES <name>...])
# Embeds files in <target> at build time as resources of <type> (RCDATA, ICON, BITMAP), named by
# NAMES in order (default: each file's name without extension), in capitals. The program finds
# them with platform::FindResourceBytes or TResourceStream. Static library targets keep their
# resources through the object library Qt makes for them.
function(sv_resources target)
  cmake_parse_arguments(SV "" "TYPE" "FILES;NAMES" ${ARGN})
  set(index 0)
  foreach(file IN LISTS SV_FILES)
    if(SV_NAMES)
      list(GET SV_NAMES ${index} name)
    else()
      get_filename_component(name ${file} NAME_WE)
    endif()
    string(TOUPPER "${name}" name)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    math(EXPR index "${index} + 1")
  endforeach()
  string(MAKE_C_IDENTIFIER "${target}_${SV_TYPE}" resource)
  qt_add_resources(${target} ${resource} PREFIX "/${SV_TYPE}" FILES ${SV_FILES})
endfunction()
