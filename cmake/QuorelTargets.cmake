# With Ninja the moc step only watches the headers it has already seen: when a folder's list of
# headers changes, its timestamp goes, so that moc looks at every header again.
function(quorel_restart_moc_on_new_headers name headers)
  string(SHA1 hash "${headers}")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}_headers.sha1")
  set(old "")
  if(EXISTS "${stamp}")
    file(READ "${stamp}" old)
  endif()
  if(NOT old STREQUAL hash)
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
    file(WRITE "${stamp}" "${hash}")
  endif()
endfunction()

# Precompiled headers: the standard library's and, for the Qt side, Qt's most used ones, parsed
# once per target instead of once per file. Pure C++ targets get only the standard ones, so that
# an include of Qt there still fails to build.
set(QUOREL_PCH_STD <algorithm> <array> <cstdint> <cstring> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector>)
set(QUOREL_PCH_QT <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
  <QtCore/QTimer> <QtGui/QAction> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QComboBox> <QtWidgets/QPushButton> <QtWidgets/QLayout>
  <QtWidgets/QMenu> <QtWidgets/QMainWindow> <QtWidgets/QMdiArea> <QtWidgets/QMdiSubWindow>
  <QtWidgets/QTextEdit> <QtWidgets/QTreeWidget> <QtWidgets/QListWidget> <QtWidgets/QApplication>)
function(quorel_precompile name qt)
  if(QUOREL_FUZZ)
    return()
  endif()
  if(qt)
    target_precompile_headers(${name} PRIVATE ${QUOREL_PCH_STD} ${QUOREL_PCH_QT})
  else()
    target_precompile_headers(${name} PRIVATE ${QUOREL_PCH_STD})
  endif()
endfunction()

# One library per folder, made of the .cpp files that lie in it (sub-folders are libraries of
# their own). A folder with no source yet is an interface library, so dependants link already.
function(quorel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;DEFINES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_library(${name} STATIC ${sources} ${headers})
    quorel_restart_moc_on_new_headers(${name} "${headers}")
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${name} PUBLIC ${ARG_DEFINES})
    set(qt FALSE)
    if(ARG_DEPS MATCHES "Qt6::|quorel_app|quorel_platformui|quorel_views|quorel_editor|quorel_oggettiautomazione")
      set(qt TRUE)
    endif()
    quorel_precompile(${name} ${qt})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  endif()
endfunction()

# One GoogleTest program per test folder, made of the .cpp files in it. Every test runs with the
# offscreen Qt platform; window tests get temporary settings and data folders (tests/support).
# The tests on the King James Version share one import, made once per run: the test named by
# KJV_IMPORT writes it into the folder $QUOREL_KJV_DATI and CTest runs it before the tests named by
# KJV, which read it there. FONTS: the program's windows lay out text, and its tests run a second
# time in other fonts.
function(quorel_tests name)
  cmake_parse_arguments(ARG "QT;FONTS" "KJV_IMPORT" "DEPS;KJV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorel_testsupport GTest::gtest GTest::gmock)
  quorel_precompile(${name} ${ARG_QT})
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  # Window tests need a QApplication for the whole run: QT gives them a main that makes one.
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE quorel_qtestmain)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(kjv ${ARG_KJV_IMPORT} ${ARG_KJV})
  set(filter "")
  if(kjv)
    list(JOIN kjv ":" excluded)
    set(filter TEST_FILTER "-${excluded}")
  endif()
  # Listing a program's tests takes more than the default 5 s on a loaded machine, which would
  # fail the whole run.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    ${filter}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # No test may hold only in the fonts of one machine: the tests that lay out text run a second
  # time with the Liberation fonts left out, so that Times New Roman, Arial and Courier New are
  # drawn in other fonts than on a machine that has them (scripts/deps.sh installs them).
  if(ARG_FONTS)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      TEST_PREFIX "SenzaLiberation."
      ${filter}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        # Not a second variable in ENVIRONMENT: the discovery would split the list apart.
        ENVIRONMENT_MODIFICATION "FONTCONFIG_FILE=set:${CMAKE_SOURCE_DIR}/tests/support/senzaliberation.conf")
  endif()
  foreach(test ${kjv})
    add_test(NAME ${test} COMMAND ${name} --gtest_filter=${test})
    # The longest tests: started first, so that they do not end the run alone.
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUOREL_KJV_DATI=${CMAKE_BINARY_DIR}/kjv/dati"
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
      COST 1000)
  endforeach()
  if(ARG_KJV_IMPORT)
    set_tests_properties(${ARG_KJV_IMPORT} PROPERTIES FIXTURES_SETUP Kjv)
  endif()
  if(ARG_KJV)
    set_tests_properties(${ARG_KJV} PROPERTIES FIXTURES_REQUIRED Kjv)
  endif()
endfunction()
