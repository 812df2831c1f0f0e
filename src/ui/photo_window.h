#pragma once
// TForm5: the photo window, from photograph to finished aura.
#include "protocol_window.h"

namespace velisto {

class TForm5 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm5(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);
};

} // namespace velisto
