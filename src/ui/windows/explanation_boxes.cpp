#include "windows/explanation_boxes.h"

#include "base/shared_state.h"
#include "files/explanation_texts.h"
#include "framework/window_registry.h"
#include "windows/question_set_editor_window.h"
#include "windows/questionnaire_window.h"

namespace velisto {

void PutGetErlauterungText(const SharedState &state, WindowRegistry &windows, std::uint8_t mode, std::uint8_t n)
{
    if (mode == 1) {
        // A set without an explanation file shows an empty box, not the
        // text of the set shown before.
        const QStringList lines = readExplanationText(state.AppDir, n).value_or(QStringList());
        windows.window<TForm3>().setExplanation(lines);
        windows.window<TForm4>().setExplanation(lines);
    } else if (mode == 2) {
        // False only where nothing is to be written (an empty box, no file);
        // a write that fails throws, and the editor's command shows why.
        writeExplanationText(state.AppDir, n, windows.window<TForm3>().explanation());
    }
}

} // namespace velisto
