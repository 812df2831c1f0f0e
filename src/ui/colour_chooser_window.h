#pragma once
// TForm2: the chakra colour chooser, a palette and a figure to give each chakra its colour.
#include "protocol_window.h"

namespace velisto {

class TForm2 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm2(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);
};

} // namespace velisto
