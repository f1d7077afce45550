# quadrivo_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [UI])
# Builds one GoogleTest executable and registers its tests with CTest.
# UI tests run on Qt's offscreen platform so that no display is needed.
include(GoogleTest)
set(QUADRIVO_TEST_TIMEOUT 120 CACHE STRING "Time limit of each test in seconds")
set(QUADRIVO_TEST_UNITY_BATCH 6 CACHE STRING "Test sources compiled together as one unit")

# GoogleTest, GoogleMock and the headers most tests use are parsed once for
# all test programs of a kind (engine tests, UI tests): a small object
# library builds the precompiled header with the test programs' options, and
# every test program of that kind reuses it.
function(quadrivo_test_pch_target name ui)
  set(pch <gmock/gmock.h> <gtest/gtest.h> <string> <vector> <memory> <functional> <cmath>)
  set(libs Qt6::Core Qt6::Gui GTest::gtest GTest::gmock)
  if(ui)
    list(APPEND pch <QAction> <QApplication> <QCheckBox> <QGroupBox> <QLabel> <QLineEdit>
                    <QMenu> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollBar> <QString> <QWidget>)
    list(APPEND libs Qt6::Widgets)
  endif()
  set(leer ${CMAKE_BINARY_DIR}/quadrivo_pch_leer.cpp)
  if(NOT EXISTS ${leer})
    file(WRITE ${leer} "// the precompiled header alone\n")
  endif()
  add_library(${name} OBJECT ${leer})
  target_compile_options(${name} PRIVATE -O1)
  target_link_libraries(${name} PRIVATE ${libs} quadrivo_warnings)
  target_precompile_headers(${name} PRIVATE ${pch})
endfunction()

function(quadrivo_add_test)
  cmake_parse_arguments(ARG "UI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  # The test sources themselves need no heavy optimisation (the libraries
  # they test keep theirs); this roughly halves their compile time.
  target_compile_options(${ARG_NAME} PRIVATE -O1)
  # A test program's sources are compiled a few at a time as one unit, so
  # the project headers they share are parsed once per batch. Each source
  # keeps its helpers in a namespace named after the file, so that the
  # helpers of two sources of a batch do not meet. In a batch the sources
  # count as included files, so GCC would take their fixtures, which use
  # the source's anonymous namespace, for types of a header.
  set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUADRIVO_TEST_UNITY_BATCH})
  target_compile_options(${ARG_NAME} PRIVATE -Wno-subobject-linkage)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main quadrivo_warnings)
  # Every test gets the time limit; UI tests also the offscreen platform.
  set(properties TIMEOUT ${QUADRIVO_TEST_TIMEOUT})
  if(ARG_UI)
    set(pch quadrivo_test_pch_ui)
    list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Widgets)
  else()
    set(pch quadrivo_test_pch)
  endif()
  if(NOT TARGET ${pch})
    quadrivo_test_pch_target(${pch} ${ARG_UI})
  endif()
  target_precompile_headers(${ARG_NAME} REUSE_FROM ${pch})
  gtest_discover_tests(${ARG_NAME}
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()
