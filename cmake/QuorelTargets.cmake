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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  endif()
endfunction()

# One GoogleTest program per test folder, made of the .cpp files in it. Every test runs with the
# offscreen Qt platform; window tests get temporary settings and data folders (tests/support).
function(quorel_tests name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorel_testsupport GTest::gtest GTest::gmock)
  # Window tests need a QApplication for the whole run: QT gives them a main that makes one.
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE quorel_qtestmain)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
