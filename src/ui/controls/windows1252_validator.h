#pragma once
// For input fields whose text is stored as Windows-1252 (names, titles):
// accepts only what Windows-1252 can hold, so what the user sees is saved.
#include <QValidator>

namespace velisto {

class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};

} // namespace velisto
