// sprech.dll as the program uses it: one agent character at a time and the umlaut
// converter. Without the library every call does nothing.
#pragma once

#include "shell/platform/loaded_library_win32.h"
#include "dll/sprech/sprech.h"

namespace topfland {

class AgentLibrary {
  public:
    AgentLibrary();

    // Creates the character of agentTable row number (1 to 4), shows it and lets it say
    // the greeting.
    void createCharacter(int number, const char* greeting);
    bool characterActive() const { return characterActive_; }
    // Whether sprech.dll was found.
    bool libraryLoaded() const { return library_.loaded(); }
    // Whether the character is still reading (shows, speaks or has texts waiting).
    bool speaking() const;
    void showCharacter();
    void speak(const char* text);
    // Empties the character's queue; it stays shown.
    void stopSpeaking();
    // Silences the character for a recipe that the following speak calls read.
    void beginReading();
    // Whether the character still reads the recipe of the last beginReading.
    bool reading() const { return reading_ && speaking(); }
    void stopAndRelease();
    void release();

    void openConverter();
    void closeConverter();
    bool converterOpen() const { return converterOpen_; }
    // Converts the text in place, never beyond maxLength characters and the NUL.
    void convert(char* text, int maxLength);

  private:
    LoadedLibrary library_{"sprech.dll"};
    AgtCreateFunction create_;
    AgtShowFunction show_;
    AgtSpeakFunction speak_;
    AgtStopFunction stop_;
    AgtSpeakingFunction speaking_;
    AgtDeleteFunction delete_;
    CvtCreateFunction converterCreate_;
    CvtConvertFunction converterConvert_;
    CvtDeleteFunction converterDelete_;

    AgentRecord agent_{};
    bool characterActive_ = false;
    bool reading_ = false;
    bool converterOpen_ = false;
};

}  // namespace topfland
