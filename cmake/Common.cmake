# Shared build settings: ccache, warnings, debug information, the linker, unity
# batches and tests. docs/decisions.md ("Build speed") says why.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Line tables are enough for a test's stack trace; full debug information made the
# objects five times larger and the links slow.
set(NF_DEBUG_INFO "-g1" CACHE STRING "Debug information flags of Debug builds")
set(CMAKE_C_FLAGS_DEBUG "${NF_DEBUG_INFO}")
set(CMAKE_CXX_FLAGS_DEBUG "${NF_DEBUG_INFO}")

# The fastest linker on the machine: mold, else lld, else the default.
find_program(NF_MOLD mold)
find_program(NF_LLD ld.lld)
if(NF_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(NF_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Unity batches: the sources of a target are compiled a few at a time through one
# generated file, so the Qt and standard headers are parsed once per batch instead of
# once per source. The batch files include each source by its path from the top of the
# tree (never an absolute path), so a clone in another folder hashes the same and hits
# the cache. A batch is closed when it reaches NF_UNITY_BYTES of source, so the large
# units do not end up together on the build's critical path.
option(NF_UNITY "Compile the sources of each target in unity batches" ON)
set(NF_UNITY_BYTES 120000 CACHE STRING "Source bytes per unity batch")

# nf_unity(<target> <sources...>): replaces the target's C++ sources by batch files.
# A source that must be compiled on its own carries the NF_UNITY_EXCLUDE property,
# set next to it with the reason.
function(nf_unity target)
  if(NOT NF_UNITY)
    return()
  endif()
  set(members "")
  set(batch_files "")
  set(current "")
  set(bytes 0)
  set(index 0)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.unity)
  foreach(src IN LISTS ARGN)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    if(IS_ABSOLUTE "${src}")
      set(path "${src}")
    else()
      set(path "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
    endif()
    get_source_file_property(excluded "${path}" NF_UNITY_EXCLUDE)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    if(excluded OR rel MATCHES "^\\.\\." OR NOT EXISTS "${path}")
      continue()
    endif()
    file(SIZE "${path}" size)
    list(APPEND current "${rel}")
    list(APPEND members "${path}")
    math(EXPR bytes "${bytes} + ${size}")
    if(bytes GREATER_EQUAL NF_UNITY_BYTES)
      nf_write_unity_batch(${out_dir} ${index} "${current}" batch_file)
      list(APPEND batch_files ${batch_file})
      math(EXPR index "${index} + 1")
      set(current "")
      set(bytes 0)
    endif()
  endforeach()
  if(current)
    nf_write_unity_batch(${out_dir} ${index} "${current}" batch_file)
    list(APPEND batch_files ${batch_file})
  endif()
  list(LENGTH members count)
  if(count LESS 2)
    return()
  endif()
  set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
endfunction()

# Writes one batch file, touching it only when its text changes so that a new
# configuration does not rebuild what did not move.
function(nf_write_unity_batch dir index sources out)
  set(text "// Generated: a unity batch of this target's sources.\n")
  foreach(rel IN LISTS sources)
    string(APPEND text "#include \"${rel}\"\n")
  endforeach()
  set(file ${dir}/unity_${index}.cpp)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
  set(${out} ${file} PARENT_SCOPE)
endfunction()

# While several people work in one tree, a folder may name a source file that is not
# written yet; such files are left out with a warning instead of breaking the
# configuration of every other area.
function(nf_existing_sources out)
  set(found "")
  foreach(src IN LISTS ARGN)
    if(IS_ABSOLUTE "${src}" OR src MATCHES "^\\$<")
      set(path "${src}")
    else()
      set(path "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
    endif()
    get_source_file_property(generated "${path}" GENERATED)
    if(EXISTS "${path}" OR generated OR src MATCHES "^\\$<")
      list(APPEND found "${src}")
    else()
      message(WARNING "${CMAKE_CURRENT_SOURCE_DIR}: source ${src} does not exist yet; left out")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# nf_library(<target> SOURCES ... [LIBS ...] [PUBLIC_LIBS ...])
# A static part of the module. Every part is linked whole into the module library.
function(nf_library target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  nf_existing_sources(A_SOURCES ${A_SOURCES})
  if(NOT A_SOURCES)
    set(A_SOURCES ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_LIBS})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  nf_unity(${target} ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY NF_MODULE_PARTS ${target})
endfunction()

# nf_test(<name> [GUI] SOURCES ... LIBS ...)
# One GoogleTest executable per area; each test case is its own CTest entry.
# GUI suites run under a QApplication on the offscreen platform.
function(nf_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  nf_existing_sources(A_SOURCES ${A_SOURCES})
  if(NOT A_SOURCES)
    set(A_SOURCES ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    set(main_lib nf_test_main_gui)
  else()
    set(main_lib nf_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} ${main_lib} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # A fixture in an anonymous namespace is file-local either way; in a unity batch GCC
  # warns about it only because the test file is no longer the main file.
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  nf_unity(${name} ${A_SOURCES})
  include(GoogleTest)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # The discovery script flattens a list value, so each property carries one variable;
    # the test mains choose the offscreen platform themselves.
    PROPERTIES ENVIRONMENT "NF_BUILD_DIR=${PROJECT_BINARY_DIR}"
               ENVIRONMENT_MODIFICATION "NF_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
