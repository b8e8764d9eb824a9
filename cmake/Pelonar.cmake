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

# A test program's own code (fixtures, expectations, GoogleTest's macros) is compiled with -O1: it
# spends its time in the libraries it tests, which keep the build's -O2, while -O2 over the tests cost
# a quarter more of their compile, the largest part of CI (docs/PERFORMANCE.md).
set(PELONAR_TEST_OPTIMIZE $<$<CONFIG:RelWithDebInfo>:-O1>)
set(PELONAR_TEST_COMPILE_OPTIONS "" CACHE STRING
    "Further compile options of the test programs' own sources (scripts/sanitize.sh sets them)")

# pelonar_test(name SOURCES... LIBS ... [TEST_FILTER expr]): one GoogleTest executable registered with
# CTest. Window tests run offscreen so that they need no display. A test program that links no Qt at all
# tests plain code only: its tests carry the CTest label "plain" and the program is one of the
# target pel_plain_tests, which the sanitizer run of scripts/sanitize.sh builds and runs. TEST_FILTER
# (GoogleTest's filter, "-Suite.Name" leaves a test out) registers only the tests it lets through: a
# test the folder registers itself, with parameters of its own, is left out.
function(pelonar_test name)
  cmake_parse_arguments(T "" "TEST_FILTER" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${PELONAR_TEST_OPTIMIZE} ${PELONAR_TEST_COMPILE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY PELONAR_TEST_PROGRAMS ${name})
  pelonar_uses_qt(${name} "" qt)
  if(qt)
    set(labels windows)
    set_property(GLOBAL APPEND PROPERTY PELONAR_WINDOWS_TESTS ${name})
  else()
    set(labels plain)
    set_property(GLOBAL APPEND PROPERTY PELONAR_PLAIN_TESTS ${name})
    # No Qt, so nothing for moc: without this each plain test program ran moc's scan and compiled
    # an empty file of its output, in both builds.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  set(filter)
  if(T_TEST_FILTER)
    set(filter TEST_FILTER "${T_TEST_FILTER}")
  endif()
  gtest_discover_tests(${name} ${filter}
    PROPERTIES LABELS ${labels} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELONAR_TEST=1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# pelonar_split_tests(files plain windows): a subsystem's test sources parted into those of its plain
# code and those that drive its windows, lists and report forms (they, or a fixture header of their own
# folder they include, include a window, the forms, ui or report layers, a Qt header, or the window
# fixtures of tests/support). The two go into test programs of their own, so that the plain code's
# tests also run where no window is built.
function(pelonar_test_uses_windows file out)
  set(pattern "#include [<\"]((Q[A-Za-z]+)|([a-z]+/windows/.*)|((forms|ui|report|app)/.*)|(.*(MintaCegAblak|FormsFixture|ValodiValasztas|TintaKivul)\\.h))[>\"]")
  set(todo ${file})
  set(seen)
  set(result OFF)
  while(todo)
    list(POP_FRONT todo f)
    list(APPEND seen ${f})
    file(STRINGS ${f} hits REGEX "${pattern}")
    if(hits)
      set(result ON)
      break()
    endif()
    # Fixture headers of the test's own folder ("BerlapFixture.h") count as part of the test.
    file(STRINGS ${f} locals REGEX "#include \"[A-Za-z0-9_]+\\.h\"")
    foreach(l IN LISTS locals)
      string(REGEX REPLACE ".*\"([A-Za-z0-9_]+\\.h)\".*" "\\1" h "${l}")
      get_filename_component(dir ${f} DIRECTORY)
      set(h ${dir}/${h})
      if(EXISTS ${h} AND NOT h IN_LIST seen AND NOT h IN_LIST todo)
        list(APPEND todo ${h})
      endif()
    endforeach()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(pelonar_split_tests files plain_out windows_out)
  set(plain)
  set(windows)
  foreach(f IN LISTS ${files})
    pelonar_test_uses_windows(${f} uses)
    if(uses)
      list(APPEND windows ${f})
    else()
      list(APPEND plain ${f})
    endif()
  endforeach()
  set(${plain_out} ${plain} PARENT_SCOPE)
  set(${windows_out} ${windows} PARENT_SCOPE)
endfunction()

# pelonar_test_definitions(prefix DEFINITIONS...): compile definitions of both test programs of a
# subsystem split by pelonar_split_tests (<prefix>_tests and <prefix>_windows_tests).
function(pelonar_test_definitions prefix)
  foreach(t ${prefix}_tests ${prefix}_windows_tests)
    if(TARGET ${t})
      target_compile_definitions(${t} PRIVATE ${ARGN})
    endif()
  endforeach()
endfunction()

# The targets that build every plain test program (pel_plain_tests) and every windows test program
# (pel_windows_tests), after all tests are defined.
function(pelonar_test_targets)
  get_property(tests GLOBAL PROPERTY PELONAR_PLAIN_TESTS)
  add_custom_target(pel_plain_tests DEPENDS ${tests})
  get_property(tests GLOBAL PROPERTY PELONAR_WINDOWS_TESTS)
  add_custom_target(pel_windows_tests DEPENDS ${tests})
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

# --- Build speed ------------------------------------------------------------------------------------
# A clean build compiles some 260 sources of the program (and 140 of the tests), nearly all of them
# over the same standard headers and, in the window layers, over the same Qt Widgets headers;
# parsing those again for every source was most of a first start's wait. They are precompiled
# (PELONAR_PCH, on by default; the figures are in docs/PERFORMANCE.md): the standard headers once into
# pel_pch_std, the standard and Qt Widgets headers once into pel_pch_qt, and every library, program
# and test program of the tree reuses one of the two. pelonar_build_speed(), run at the end of the top
# CMakeLists, finds the targets itself, so a library or test program added later gets its header
# without a line of its own. Only system headers are precompiled, never the project's own: a change
# to a project header rebuilds what it rebuilt before and nothing more.
#
# A source still includes every header it uses: the precompiled ones come first into every source of
# a target, so a missing include goes unnoticed here; the sanitizer build of scripts/sanitize.sh (CI)
# compiles without them (-DPELONAR_PCH=OFF) and fails on it.
#
# The sources are not compiled in unity batches: the report forms keep their layout tables and short
# helpers (kTabla, kS, Szoveg) in anonymous namespaces of their own files, and batched files clash on
# those names as soon as two land in one batch.
option(PELONAR_PCH "Precompile the standard and Qt headers that the sources share" ON)

# gcc 12 inlines std::string's members differently when <string> comes from a precompiled header
# and then reports its own memcpy in there as out of bounds, overflowing or overlapping (false
# reports of gcc 12's) in a few sources; the sanitizer build, without precompiled headers, keeps the
# warnings.
if(PELONAR_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
endif()

# ccache caches a compile that reads a precompiled header only with these allowances (set here, before
# any target takes the launcher).
if(PELONAR_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  add_compile_options(-fpch-preprocess)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(PELONAR_PCH_STD_HEADERS
    <algorithm> <array> <cstdint> <cstdio> <filesystem> <functional> <map> <memory> <optional> <set>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>)
set(PELONAR_PCH_QT_HEADERS
    <QtCore/QObject> <QtCore/QPointer> <QtCore/QString> <QtCore/QTimer> <QtGui/QFontMetrics> <QtGui/QKeyEvent>
    <QtGui/QPainter> <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog>
    <QtWidgets/QGridLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QHeaderView> <QtWidgets/QLabel>
    <QtWidgets/QLineEdit> <QtWidgets/QProgressBar> <QtWidgets/QPushButton> <QtWidgets/QTableView>
    <QtWidgets/QVBoxLayout>)

# Every target defined in `dir` and the folders below it.
function(pelonar_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    pelonar_targets_in(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether `target` links the Qt module `module` ("Widgets"; "" any) itself or through one of the
# project's libraries.
function(pelonar_uses_qt target module out)
  set(result OFF)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(libs ${target} LINK_LIBRARIES)
  endif()
  if(libs)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "^Qt6?::${module}")
        set(result ON)
      elseif(lib MATCHES "^pel_" AND TARGET ${lib})
        pelonar_uses_qt(${lib} "${module}" below)
        if(below)
          set(result ON)
        endif()
      endif()
      if(result)
        break()
      endif()
    endforeach()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(pelonar_build_speed)
  if(NOT PELONAR_PCH)
    return()
  endif()
  pelonar_targets_in(${PROJECT_SOURCE_DIR} targets)
  set(pch_source ${PROJECT_BINARY_DIR}/pelonar_pch.cpp)
  if(NOT EXISTS ${pch_source})
    file(WRITE ${pch_source} "// The translation unit that builds the precompiled headers.\n")
  endif()
  add_library(pel_pch_std OBJECT ${pch_source})
  target_precompile_headers(pel_pch_std PRIVATE ${PELONAR_PCH_STD_HEADERS})
  add_library(pel_pch_qt OBJECT ${pch_source})
  target_link_libraries(pel_pch_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(pel_pch_qt PRIVATE ${PELONAR_PCH_STD_HEADERS} ${PELONAR_PCH_QT_HEADERS})
  set_target_properties(pel_pch_std pel_pch_qt PROPERTIES AUTOMOC OFF)
  # The test programs' sources all parse GoogleTest's header as well: their own pair adds it (and
  # is built with their -O1).
  get_property(tests GLOBAL PROPERTY PELONAR_TEST_PROGRAMS)
  if(tests)
    add_library(pel_pch_test_std OBJECT ${pch_source})
    target_link_libraries(pel_pch_test_std PRIVATE GTest::gtest)
    target_precompile_headers(pel_pch_test_std PRIVATE ${PELONAR_PCH_STD_HEADERS} <gtest/gtest.h>)
    add_library(pel_pch_test_qt OBJECT ${pch_source})
    target_link_libraries(pel_pch_test_qt PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(pel_pch_test_qt PRIVATE ${PELONAR_PCH_STD_HEADERS} ${PELONAR_PCH_QT_HEADERS}
                              <gtest/gtest.h>)
    target_compile_options(pel_pch_test_std PRIVATE ${PELONAR_TEST_OPTIMIZE})
    target_compile_options(pel_pch_test_qt PRIVATE ${PELONAR_TEST_OPTIMIZE})
    set_target_properties(pel_pch_test_std pel_pch_test_qt PROPERTIES AUTOMOC OFF)
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # A precompiled header serves only compiles with the same flags and Qt modules: Qt Widgets users
    # take pel_pch_qt, targets without Qt pel_pch_std; one that uses Qt without its widgets (the
    # report engine) compiles without.
    pelonar_uses_qt(${target} "Widgets" widgets)
    pelonar_uses_qt(${target} "" qt)
    set(suffix "")
    if(target IN_LIST tests)
      set(suffix "_test")
    endif()
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM pel_pch${suffix}_qt)
    elseif(NOT qt)
      target_precompile_headers(${target} REUSE_FROM pel_pch${suffix}_std)
    endif()
  endforeach()
endfunction()
