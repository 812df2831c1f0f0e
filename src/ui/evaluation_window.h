#pragma once
// TForm6: one aura photo with its evaluation chart, to save and print.
#include "protocol_window.h"

namespace velisto {

class TForm6 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm6(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);
};

} // namespace velisto
