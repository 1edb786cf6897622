// sprech.dll as shipped: no agent character system and no converter are installed, so the
// character calls do nothing and the converter leaves the text as it is.
#include "dll/sprech/sprech.h"

#include <cstring>

#define SPRECH_EXPORT extern "C" __declspec(dllexport)

SPRECH_EXPORT void WINAPI AgtCreate(AgentRecord* agent, const char*) {
    if (agent)
        std::memset(agent, 0, sizeof *agent);
}

SPRECH_EXPORT void WINAPI AgtShow(AgentRecord, std::int32_t) {}

SPRECH_EXPORT void WINAPI AgtSpeak(AgentRecord*, const char*) {}

SPRECH_EXPORT void WINAPI AgtStop(AgentRecord) {}

SPRECH_EXPORT void WINAPI AgtDelete(AgentRecord* agent) {
    if (agent)
        std::memset(agent, 0, sizeof *agent);
}

SPRECH_EXPORT void WINAPI CvtCreate() {}

SPRECH_EXPORT void WINAPI CvtConvert(char* destination, const char* source,
                                     std::int32_t maxLength) {
    if (!destination || !source || maxLength < 0 || destination == source)
        return;
    const std::size_t length = strnlen(source, static_cast<std::size_t>(maxLength));
    std::memmove(destination, source, length);
    destination[length] = 0;
}

SPRECH_EXPORT void WINAPI CvtDelete() {}
