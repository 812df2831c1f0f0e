/*
 * Judges the text at each edit and repairs it when typing ends: validate() lets an unfinished
 * number stand, and fixup() then turns it into one within the range.
 */
#include "controls/set_number_field.h"

namespace velisto {

SetNumberField::SetNumberField(int minimum, int maximum, QWidget *parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State SetNumberField::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    // Lets the user clear the field before typing a new number.
    if (text.isEmpty())
        return QValidator::Intermediate;
    for (QChar ch : text)
        if (!ch.isDigit())
            return QValidator::Invalid;
    // Digits only: a whole number (no more than four digits, so it fits).
    if (text.size() > 4)
        return QValidator::Invalid;
    const int value = text.toInt();
    // Out of range is not refused: with a range of 1 to 50, 75 stays Intermediate until fixup()
    // makes it 50.
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SetNumberField::fixup(QString &input) const
{
    bool isNumber = false;
    const int value = input.trimmed().toInt(&isNumber);
    // Text without a number, such as an empty field, goes back to the last valid value.
    input = textFromValue(isNumber ? qBound(minimum(), value, maximum()) : this->value());
}

} // namespace velisto
