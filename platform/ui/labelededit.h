/*
 * Pairs a caption with a one-line edit and passes text access straight through to the edit.
 */
#pragma once

#include <QLineEdit>
#include <QWidget>

class QLabel;

// A one-line edit with its caption above it.
class TLabeledEdit : public QWidget {
    Q_OBJECT
public:
    explicit TLabeledEdit(const QString& beschriftung = QString(), QWidget* parent = nullptr);

    QLabel* editLabel() const { return label; }
    QLineEdit* edit() const { return zeile; }

    QString text() const { return zeile->text(); }
    void setText(const QString& text) { zeile->setText(text); }

private:
    // Both are children of this widget, so Qt deletes them with it.
    QLabel* label;
    QLineEdit* zeile;
};
