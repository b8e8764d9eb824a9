# Helpers shared by every folder's CMakeLists.

# pelonar_plain_library(name SOURCES...): a library that must never see Qt Widgets.
# The engine, calculation, totalling and file-writing code stays testable without a display;
# linking a Qt module into one of these fails the configure step.
function(pelonar_assert_no_qt target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "Qt6?::")
        message(FATAL_ERROR "${target} is plain C++ and must not link ${lib}")
      endif()
    endforeach()
  endif()
endfunction()

# pelonar_test(name SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
# Window tests run offscreen so that they need no display.
function(pelonar_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELONAR_TEST=1"
    DISCOVERY_TIMEOUT 60)
endfunction()
