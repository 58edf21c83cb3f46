# Shared build settings: ccache, warnings, precompiled headers, module parts and tests.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

set(NF_PCH_HEADER ${CMAKE_CURRENT_LIST_DIR}/pch.h)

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
  target_precompile_headers(${target} PRIVATE ${NF_PCH_HEADER})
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
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter)
  target_precompile_headers(${name} PRIVATE ${NF_PCH_HEADER})
  include(GoogleTest)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;NF_SOURCE_DIR=${PROJECT_SOURCE_DIR};NF_BUILD_DIR=${PROJECT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
