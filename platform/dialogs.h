#pragma once
// Message boxes and the beep, with a seam for tests to record and answer them.

#include <functional>
#include <string>

class QDialog;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };

// Button sets and answers, valued as on the old desktop API so callers keep their numbers.
enum MessageButtons { MbOk = 0, MbOkCancel = 1, MbYesNoCancel = 3, MbYesNo = 4 };
enum MessageAnswer { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;
    int buttons = MbOk;
};

// Shows a modal message box and returns the answer (an IdXxx value).
int messageBox(const MessageBoxRequest& request);

// While set, message boxes stay above every other window of the program: during start-up the
// splash window stays on top, and a box must not hide behind it.
void setMessageBoxesOnTop(bool onTop);
bool messageBoxesOnTop();

// The system's message beep of the given type.
void messageBeep(unsigned type);

// Shows a dialog modally until it closes and returns its result.
int execDialog(QDialog& dialog);

// Test seams: while set, boxes and beeps go to these instead of the screen and speaker.
void setMessageBoxHandler(std::function<int(const MessageBoxRequest&)> handler);
void setBeepHandler(std::function<void(unsigned)> handler);
// While set, a dialog run by execDialog is shown without a modal loop of its own and handed to
// the handler, which answers it through its controls; one still open afterwards is rejected.
void setModalDialogHandler(std::function<void(QDialog&)> handler);

} // namespace platform
