#pragma once
// TForm7: two saved data sets side by side with a combined chart.
#include "protocol_window.h"

namespace velisto {

class TForm7 : public ProtocolWindow {
    Q_OBJECT
public:
    TForm7(SharedState &state, Dialogs &dialogs, WindowRegistry &windows);
};

} // namespace velisto
