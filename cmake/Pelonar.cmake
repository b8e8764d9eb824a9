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

# pelonar_subsystem(name [USES other...]): the two libraries of a subsystem folder src/<name>/.
#  - pel_<name>: the .cpp files of the folder itself — calculation steps, range defaults, document
#    fills, file writers. Plain C++ over the data module; linking Qt fails the configure step.
#  - pel_<name>_windows: the .cpp files of src/<name>/windows/ — its windows, lists and report forms,
#    over the shared windows (pel_forms) and pel_<name>.
# USES names other subsystems whose libraries these link (their plain one, and their windows one for
# the windows library). Either part may be absent while the subsystem has nothing of that kind.
function(pelonar_subsystem name)
  cmake_parse_arguments(S "" "" "USES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB plain CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB windows CONFIGURE_DEPENDS ${dir}/windows/*.cpp ${dir}/windows/*.h)
  if(plain)
    add_library(pel_${name} STATIC ${plain})
    target_include_directories(pel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pel_${name} PUBLIC pel_data pel_common pel_engine)
    foreach(other IN LISTS S_USES)
      target_link_libraries(pel_${name} PUBLIC pel_${other})
    endforeach()
    set_target_properties(pel_${name} PROPERTIES AUTOMOC OFF)
    pelonar_assert_no_qt(pel_${name})
  endif()
  if(windows)
    add_library(pel_${name}_windows STATIC ${windows})
    target_include_directories(pel_${name}_windows PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pel_${name}_windows PUBLIC pel_forms Qt6::Widgets)
    if(plain)
      target_link_libraries(pel_${name}_windows PUBLIC pel_${name})
    endif()
    foreach(other IN LISTS S_USES)
      if(TARGET pel_${other}_windows)
        target_link_libraries(pel_${name}_windows PUBLIC pel_${other}_windows)
      endif()
    endforeach()
  endif()
endfunction()
