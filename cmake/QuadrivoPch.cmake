# Precompiled headers: the Qt Widgets headers most windows and tab
# controllers include are parsed once per library or test program instead of
# once per source file, which shortens a clean build considerably.
function(quadrivo_widgets_pch target)
  target_precompile_headers(${target} PRIVATE
    <QAction> <QApplication> <QCheckBox> <QGroupBox> <QLabel> <QLineEdit>
    <QMenu> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollBar>
    <QString> <QWidget> <string> <vector> <memory> <functional>)
endfunction()
