#pragma once

#include <QAbstractSpinBox>

#include <functional>

// A whole-number edit with up and down arrows. Any typed text stands while
// the edit has the focus; when the edit is left, the text is corrected
// (spinEditKorrigieren). value() reads the text with the same correction,
// so a handler that runs before the edit is left (a menu choice, a radio
// button) reads the number in the range as well.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int minValue() const { return minWert; }
    int maxValue() const { return maxWert; }
    void setMinValue(int v) { minWert = v; }
    void setMaxValue(int v) { maxWert = v; }
    // How far one press of an arrow moves the value (1 unless set).
    int increment() const { return schritt; }
    void setIncrement(int v) { schritt = v; }

    // The number the text stands for within [minValue, maxValue]: a text
    // that is no whole number reads as minValue(), a number below the range
    // as minValue(), one above it as maxValue().
    int value() const;
    // The text's number as typed, in range or not, when it is a whole
    // number; otherwise minValue(). For the handlers that lower a number
    // typed above a limit at once, while it is being typed.
    int getippterWert() const;
    // Writes v, held within [minValue, maxValue].
    void setValue(int v);
    // Sets the maximum to m and lowers a number typed above it to m at
    // once, so that the edit shows no number beyond its new limit.
    void begrenzeAuf(int m);
    // True when the text is a whole number within [minValue, maxValue]:
    // what a change handler may use while the text is still being typed.
    bool textIstGanzeZahl(int& wert) const;
    // True when the text is a whole number, in range or not. Both leave
    // wert alone when they answer false.
    bool textAlsGanzeZahl(int& wert) const;

    QString text() const;
    void setText(const QString& text);

    // Called when the edit loses the focus, after its text was corrected.
    std::function<void()> onExit;
    // Called on every change of the text.
    std::function<void()> onChange;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

    // Wide enough for the longer of the two bounds, as a spin box is.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int begrenzt(int v) const;

    int minWert = 0;
    int maxWert = 100;
    int schritt = 1;
};

// The exit rule of the program's spin edits, applied to the text: a text
// that is no whole number becomes minValue(), a value out of range the
// nearer bound, so that the text shows value(). Every spin edit runs it
// when it loses the focus.
void spinEditKorrigieren(TSpinEdit* edit);
