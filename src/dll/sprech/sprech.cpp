// sprech.dll: the agent character that reads recipes aloud (agent_window.h) and the
// umlaut converter.
#include "dll/sprech/sprech.h"

#include <cstdint>
#include <cstring>

#include "core/speech/umlaut_converter.h"
#include "core/speech/umlaut_words.h"
#include "dll/sprech/agent_window.h"

#define SPRECH_EXPORT extern "C" __declspec(dllexport)

namespace {

// The record holds the agent's window: a mark, then the handle in two words.
constexpr std::int32_t kAgentMark = 0x31746741;  // "Agt1"

void keepWindow(AgentRecord& agent, HWND window) {
    std::memset(&agent, 0, sizeof agent);
    if (!window)
        return;
    const auto handle = reinterpret_cast<std::uintptr_t>(window);
    agent.words[0] = kAgentMark;
    agent.words[1] = static_cast<std::int32_t>(handle & 0xFFFFFFFFu);
    agent.words[2] = static_cast<std::int32_t>(static_cast<std::uint64_t>(handle) >> 32);
}

HWND windowOf(const AgentRecord& agent) {
    if (agent.words[0] != kAgentMark)
        return nullptr;
    const std::uint64_t handle =
        static_cast<std::uint32_t>(agent.words[1]) |
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(agent.words[2])) << 32);
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

}  // namespace

// "Kein Agent" has no character file, and shows nothing.
SPRECH_EXPORT void WINAPI AgtCreate(AgentRecord* agent, const char* characterFile) {
    if (!agent)
        return;
    const bool character = characterFile && characterFile[0] != 0;
    keepWindow(*agent, character ? sprech::createAgent(characterFile) : nullptr);
}

SPRECH_EXPORT void WINAPI AgtShow(AgentRecord agent, std::int32_t) {
    sprech::showAgent(windowOf(agent));
}

SPRECH_EXPORT void WINAPI AgtSpeak(AgentRecord* agent, const char* text) {
    if (agent && text)
        sprech::queueText(windowOf(*agent), text);
}

SPRECH_EXPORT void WINAPI AgtStop(AgentRecord agent) {
    sprech::stopAgent(windowOf(agent));
}

SPRECH_EXPORT std::int32_t WINAPI AgtSpeaking(AgentRecord agent) {
    return sprech::agentSpeaking(windowOf(agent)) ? 1 : 0;
}

SPRECH_EXPORT void WINAPI AgtDelete(AgentRecord* agent) {
    if (!agent)
        return;
    sprech::deleteAgent(windowOf(*agent));
    std::memset(agent, 0, sizeof *agent);
}

namespace {

// The word table lies in the library's read-only data, so opening the converter reads
// nothing: the pages a lookup touches are loaded when it touches them.
const topfland::UmlautWords* openConverter = nullptr;

}  // namespace

SPRECH_EXPORT void WINAPI CvtCreate() {
    static const topfland::UmlautWords words(topfland::builtInUmlautWords());
    openConverter = &words;
}

// While the converter is closed the text is only copied, cut to the maximum.
SPRECH_EXPORT void WINAPI CvtConvert(char* destination, const char* source,
                                     std::int32_t maxLength) {
    static const topfland::UmlautWords none({});
    topfland::convertUmlautsBounded(openConverter ? *openConverter : none, destination, source,
                                    maxLength);
}

SPRECH_EXPORT void WINAPI CvtDelete() {
    openConverter = nullptr;
}
