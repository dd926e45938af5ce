# zt_add_test(NAME SOURCES ... [LIBS ...] [TIMEOUT s] [NO_MAIN] [PROPERTIES name value ...])
# One GoogleTest executable; its tests are listed at test time (under Wine for the Windows
# builds) and named with the build's prefix, so one CTest run can hold host and win32 tests.
include(GoogleTest)

function(zt_add_test name)
  cmake_parse_arguments(T "NO_MAIN" "TIMEOUT" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_NO_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS} gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ZT_COMPILE_ONLY)
    return()
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${ZT_TEST_PREFIX}"
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT ${T_TIMEOUT} ${T_PROPERTIES})
endfunction()
