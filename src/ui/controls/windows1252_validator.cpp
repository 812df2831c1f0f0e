/*
 * Answers Acceptable or Invalid and no Intermediate, so an unsuitable character is refused while
 * typing.
 */
#include "controls/windows1252_validator.h"

#include "base/windows1252.h"

namespace velisto {

QValidator::State Windows1252Validator::validate(QString &input, int &) const
{
    return fitsWindows1252(input) ? Acceptable : Invalid;
}

} // namespace velisto
