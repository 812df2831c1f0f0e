#pragma once
// TForm3: the question-set editor, to choose the active set and edit its texts.
#include "protocol_window.h"

class QPlainTextEdit;

namespace velisto {

class TForm3 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm3(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    // The explanation text of the shown set (loaded and saved by
    // TForm1::PutGetErlauterungText).
    QPlainTextEdit *Memo8;
};

} // namespace velisto
