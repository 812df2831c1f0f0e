#pragma once
// A number field with up/down buttons for a value in a fixed range: a typed
// number outside the range is brought into it when the typing is finished
// (Return or leaving the field); text that is no number is refused.
#include <QSpinBox>

namespace velisto {

class SetNumberField : public QSpinBox {
    Q_OBJECT
public:
    SetNumberField(int minimum, int maximum, QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};

} // namespace velisto
