# quadrivo_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [UI])
# Builds one GoogleTest executable and registers its tests with CTest.
# UI tests run on Qt's offscreen platform so that no display is needed.
include(GoogleTest)
set(QUADRIVO_TEST_TIMEOUT 120 CACHE STRING "Time limit of each test in seconds")
function(quadrivo_add_test)
  cmake_parse_arguments(ARG "UI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  # The test sources themselves need no heavy optimisation (the libraries
  # they test keep theirs); this roughly halves their compile time.
  target_compile_options(${ARG_NAME} PRIVATE -O1)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main quadrivo_warnings)
  # GoogleTest, GoogleMock and the headers most tests use are parsed once
  # per test program instead of once per source file.
  set(pch <gmock/gmock.h> <gtest/gtest.h> <string> <vector> <memory> <functional> <cmath>)
  # Every test gets the time limit; an empty ENVIRONMENT value would vanish
  # from the list and turn TIMEOUT into the environment entry.
  set(props TIMEOUT ${QUADRIVO_TEST_TIMEOUT})
  if(ARG_UI)
    list(APPEND props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Widgets)
    list(APPEND pch <QAction> <QApplication> <QCheckBox> <QGroupBox> <QLabel> <QLineEdit>
                    <QMenu> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollBar> <QString> <QWidget>)
  endif()
  target_precompile_headers(${ARG_NAME} PRIVATE ${pch})
  gtest_discover_tests(${ARG_NAME}
    PROPERTIES ${props}
    DISCOVERY_TIMEOUT 60)
endfunction()
