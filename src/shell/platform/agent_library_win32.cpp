#include "shell/platform/agent_library_win32.h"

#include "core/speech/agent_table.h"

namespace topfland {

AgentLibrary::AgentLibrary()
    : create_(library_.function<AgtCreateFunction>("AgtCreate")),
      show_(library_.function<AgtShowFunction>("AgtShow")),
      speak_(library_.function<AgtSpeakFunction>("AgtSpeak")),
      stop_(library_.function<AgtStopFunction>("AgtStop")),
      speaking_(library_.function<AgtSpeakingFunction>("AgtSpeaking")),
      delete_(library_.function<AgtDeleteFunction>("AgtDelete")),
      converterCreate_(library_.function<CvtCreateFunction>("CvtCreate")),
      converterConvert_(library_.function<CvtConvertFunction>("CvtConvert")),
      converterDelete_(library_.function<CvtDeleteFunction>("CvtDelete")) {}

void AgentLibrary::createCharacter(int number, const char* greeting) {
    // Row 0 of the table is refused too.
    if (number < 1 || number > kLastAgentNumber || !create_)
        return;
    create_(&agent_, agentTable[number].characterFile);
    characterActive_ = true;
    showCharacter();
    speak(greeting);
}

void AgentLibrary::showCharacter() {
    if (characterActive_ && show_)
        show_(agent_, 0);
}

void AgentLibrary::speak(const char* text) {
    if (characterActive_ && speak_)
        speak_(&agent_, text);
}

bool AgentLibrary::speaking() const {
    return characterActive_ && speaking_ && speaking_(agent_) != 0;
}

void AgentLibrary::stopSpeaking() {
    if (characterActive_ && stop_)
        stop_(agent_);
    reading_ = false;
}

void AgentLibrary::beginReading() {
    stopSpeaking();
    reading_ = true;
}

void AgentLibrary::stopAndRelease() {
    stopSpeaking();
    release();
}

void AgentLibrary::release() {
    if (characterActive_ && delete_)
        delete_(&agent_);
    // Cleared even when there is no delete function, so a second release does nothing.
    characterActive_ = false;
}

void AgentLibrary::openConverter() {
    if (converterCreate_)
        converterCreate_();
    converterOpen_ = converterCreate_ != nullptr;
}

void AgentLibrary::closeConverter() {
    if (converterOpen_ && converterDelete_)
        converterDelete_();
    converterOpen_ = false;
}

void AgentLibrary::convert(char* text, int maxLength) {
    // Source and target are the same buffer.
    if (converterOpen_ && converterConvert_)
        converterConvert_(text, text, maxLength);
}

}  // namespace topfland
