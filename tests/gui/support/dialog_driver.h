// Drives the program's modal dialogs from inside a GUI test: a timer that fires in every
// modal loop of the test's thread looks at the dialog in front and runs the next scripted
// step for it; message boxes are recorded and answered with OK.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace topfland::gui {

// Answers true when it handled the dialog; the step is then done. Steps that do not
// recognise the dialog answer false and are tried again at the next tick.
using DialogStep = std::function<bool(HWND dialog)>;

class DialogDriver {
  public:
    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    void then(DialogStep step) { steps_.push_back(std::move(step)); }
    bool allStepsDone() const { return steps_.empty(); }
    // A step for a dialog that may come up at any time (or should not come up at all); it
    // is tried before the scripted steps, at every tick, and stays.
    void whenever(DialogStep step) { standingSteps_.push_back(std::move(step)); }
    // Looks at each message box before it is answered.
    void onMessageBox(std::function<void(HWND box)> look) { lookAtMessageBox_ = std::move(look); }
    // The button message boxes are answered with.
    int messageAnswer = IDOK;

    std::vector<std::string> messageTexts;
    std::vector<std::string> messageCaptions;

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    void step();

    static DialogDriver* active_;
    UINT_PTR timer_;
    HWND lastMessageBox_ = nullptr;  // answered already, maybe not gone yet
    std::deque<DialogStep> steps_;
    std::vector<DialogStep> standingSteps_;
    std::function<void(HWND box)> lookAtMessageBox_;
};

std::string windowText(HWND window);
std::string itemText(HWND dialog, int control);
// The lines of a list box and of a combo box's list, in their order.
std::vector<std::string> listBoxItems(HWND dialog, int control);
std::vector<std::string> comboBoxItems(HWND dialog, int control);
bool isMessageBox(HWND dialog);
// The button of a dialog or message box that Enter presses: the one drawn as the default.
int defaultButton(HWND dialog);
// The common file dialog: its caption, its filter labels, and choosing a filter and a name
// before pressing its OK button.
bool isFileDialog(HWND dialog);
std::vector<std::string> fileDialogFilters(HWND dialog);
void answerFileDialog(HWND dialog, const std::string& fileName, int filterIndex = 1);
// The name the file dialog offers in its name field.
std::string fileDialogName(HWND dialog);
// The names the file dialog lists in the folder it shows, under the chosen filter.
std::vector<std::string> fileDialogListedNames(HWND dialog);

}  // namespace topfland::gui
