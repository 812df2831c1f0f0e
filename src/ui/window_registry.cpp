/*
 * Finds the open window by testing visibility in the order Form2 to Form7: the first visible one
 * wins, and null pointers are passed over.
 */
#include "window_registry.h"

#include "colour_chooser_window.h"
#include "comparison_window.h"
#include "evaluation_window.h"
#include "photo_window.h"
#include "question_set_editor_window.h"
#include "questionnaire_window.h"

namespace velisto {

ProgramWindow *WindowRegistry::openWindow() const
{
    ProgramWindow *const windows[] = {Form2, Form3, Form4, Form5, Form6, Form7};
    for (ProgramWindow *window : windows)
        if (window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace velisto
