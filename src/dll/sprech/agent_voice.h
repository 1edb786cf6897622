// The voice of the agent character: the system's speech engine (SAPI), with a German voice
// when one is installed.
#pragma once

#include <string>

struct ISpVoice;

namespace sprech {

class AgentVoice {
  public:
    AgentVoice();
    ~AgentVoice();
    AgentVoice(const AgentVoice&) = delete;
    AgentVoice& operator=(const AgentVoice&) = delete;

    // Starts speaking text (Windows-1252) and returns at once; false when the system has no
    // speech engine or the engine refuses to speak (Wine's answers E_NOTIMPL). After a
    // refusal the voice stays silent.
    bool speak(const std::string& text);
    bool busy() const;
    // Falls silent at once.
    void stop();

  private:
    ISpVoice* voice_ = nullptr;
    bool comStarted_ = false;
};

}  // namespace sprech
