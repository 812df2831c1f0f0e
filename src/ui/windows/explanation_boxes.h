#pragma once
// The explanation text of a question set in the boxes that show it: read
// into the question-set editor and the questionnaire, saved from the editor.
#include <cstdint>

namespace velisto {

struct SharedState;
struct WindowRegistry;

// Mode 1 loads the explanation of set n into the editor and the
// questionnaire (empty boxes when the set has no explanation file), mode 2
// saves the editor's, creating the set's explanation file when the box
// holds text (an empty box makes none). Any other mode does nothing.
// Throws Error when the file cannot be written.
void PutGetErlauterungText(const SharedState &state, WindowRegistry &windows, std::uint8_t mode, std::uint8_t n);

} // namespace velisto
