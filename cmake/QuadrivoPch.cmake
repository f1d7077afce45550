# Precompiled headers. Each kind of target parses its common headers once
# for the whole build: the first target of a kind builds the header, every
# other target of that kind reuses it (the targets of one kind are compiled
# with the same options and definitions, which reusing requires).

# Engines: the standard headers nearly every engine source includes.
# quadrivo_platform builds the header; the other engine libraries reuse it.
function(quadrivo_engine_pch target)
  if(target STREQUAL "quadrivo_platform")
    target_precompile_headers(${target} PRIVATE
      <string> <vector> <memory> <functional> <cmath> <algorithm>)
  else()
    target_precompile_headers(${target} REUSE_FROM quadrivo_platform)
  endif()
endfunction()

# Windows and tab controllers: the Qt Widgets headers most of them include.
# Only these libraries hold classes for Qt's meta-object compiler, so moc
# runs for them alone. quadrivo_platform_ui builds the header.
function(quadrivo_widgets_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(target STREQUAL "quadrivo_platform_ui")
    target_precompile_headers(${target} PRIVATE
      <QAction> <QApplication> <QCheckBox> <QGroupBox> <QLabel> <QLineEdit>
      <QMenu> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollBar>
      <QString> <QWidget> <string> <vector> <memory> <functional>)
  else()
    target_precompile_headers(${target} REUSE_FROM quadrivo_platform_ui)
  endif()
endfunction()
