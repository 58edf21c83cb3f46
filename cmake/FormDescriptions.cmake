# nf_form_descriptions(<target> <file.dfm>...): each form description beside a unit
# becomes a text literal the unit includes as "<folder>/<file>.dfm.inc" (a raw string),
# so the library carries its screens' descriptions. An edit of a description
# reconfigures, and the unit that includes it is compiled again.
function(nf_form_descriptions target)
  set(out_root ${PROJECT_BINARY_DIR}/form_descriptions)
  file(RELATIVE_PATH rel_dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dfm IN LISTS ARGN)
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/${dfm})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    file(READ ${src} text)
    string(FIND "${text}" ")nfdfm\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${src}: the description holds the literal's closing mark")
    endif()
    set(inc ${out_root}/${rel_dir}/${dfm}.inc)
    file(WRITE ${inc}.new "R\"nfdfm(${text})nfdfm\"\n")
    file(COPY_FILE ${inc}.new ${inc} ONLY_IF_DIFFERENT)
    file(REMOVE ${inc}.new)
  endforeach()
  target_include_directories(${target} PRIVATE ${out_root})
endfunction()
