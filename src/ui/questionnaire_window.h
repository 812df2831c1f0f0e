#pragma once
// TForm4: the questionnaire, seven questions answered by slider.
#include "protocol_window.h"

class QPlainTextEdit;

namespace velisto {

class TForm4 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm4(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    // The explanation text of the active set (loaded by
    // TForm1::PutGetErlauterungText).
    QPlainTextEdit *Memo3;
};

} // namespace velisto
