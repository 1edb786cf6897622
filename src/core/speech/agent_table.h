// The agent characters the user can choose from; row 0 is no character at all.
#pragma once

namespace topfland {

struct AgentCharacter {
    const char* displayName;
    const char* characterFile;
};

inline constexpr AgentCharacter agentTable[] = {
    {"Kein Agent", ""},
    {"Merlin, der Zauberer", "Merlin.acs"},
    {"Peedy, der Vogel", "Peedy.acs"},
    {"Dschinni, der Flaschengeist", "Genie.acs"},
    {"Robby, der Roboter", "Robby.acs"},
};

inline constexpr int kLastAgentNumber = 4;

}  // namespace topfland
