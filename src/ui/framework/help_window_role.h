#pragma once
// What the framework and the windows need of the one help window
// (TFormHilfe), which implements it: its text and caption are set by
// whoever opens a window, and every "?" shows it (showAndActivate) over the
// window in use; closing a window hides it.
#include "framework/program_window.h"

#include <QStringList>

namespace velisto {

class HelpWindowRole : public ProgramWindow {
    Q_OBJECT
public:
    // Replaces the help text by the given lines, centred.
    virtual void setHelpLines(const QStringList &lines) = 0;
    // The caption that names the help text shown ("Hilfe zu ...").
    virtual void setCaption(const QString &caption) = 0;
    virtual QString caption() const = 0;

protected:
    using ProgramWindow::ProgramWindow;
};

} // namespace velisto
