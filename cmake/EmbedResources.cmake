# kyps_embed_resources(TARGET NAME FILES...): builds a static library NAME whose
# function kyps::resources::find(path) returns the bytes of each file, keyed by
# its path relative to the resources folder. The content stays UTF-8 as written.
function(kyps_embed_resources name)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  set(files ${ARGN})
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DBASE=${CMAKE_CURRENT_SOURCE_DIR}
            "-DFILES=${files}" -P "${PROJECT_SOURCE_DIR}/cmake/WriteResources.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/WriteResources.cmake"
    VERBATIM)
  add_library(${name} STATIC "${out}")
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/resources")
endfunction()
