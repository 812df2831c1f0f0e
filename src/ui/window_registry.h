#pragma once
// The program's eight windows, each created once at start-up. One registry
// is handed to every window, so each reaches the others through it.
namespace velisto {

class ProgramWindow;

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TFormHilfe;

struct WindowRegistry {
    TForm1 *Form1 = nullptr;       // main window
    TForm3 *Form3 = nullptr;       // question-set editor
    TForm4 *Form4 = nullptr;       // questionnaire
    TForm5 *Form5 = nullptr;       // photo window
    TForm6 *Form6 = nullptr;       // evaluation view
    TForm7 *Form7 = nullptr;       // comparison view
    TForm2 *Form2 = nullptr;       // chakra colour chooser
    TFormHilfe *FormHilfe = nullptr; // help window

    // The visible window among TForm2..TForm7 that the user is working in
    // while the main window is disabled, or nullptr.
    ProgramWindow *openWindow() const;
};

} // namespace velisto
