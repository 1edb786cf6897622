// The agent character of sprech.dll: a small window with a cook who shows each queued text
// in a speech balloon in turn, paced by its length, and speaks it with the system's speech
// engine where there is one (agent_voice.h). It stands over every window while it has
// something to say and behind them when silent, and is drawn to the screen's DPI. It lives
// on the thread that created it (the program's GUI thread), so every call returns at once.
#pragma once

#include <windows.h>

#include <string>

namespace sprech {

// Window class of the agent; tests find the window by it.
inline constexpr char kAgentWindowClass[] = "TopflandAgent";
// Answers the number of texts still waiting (not counting the one shown).
inline constexpr UINT kAgentQueueLengthMessage = WM_APP + 0x41;
// Ends the shown text at once and shows the next, as when its time is up.
inline constexpr UINT kAgentNextTextMessage = WM_APP + 0x42;
// wParam 1: each text stays until the next is asked for with kAgentNextTextMessage (for
// tests that step through the texts); 0: texts are paced by their length again.
inline constexpr UINT kAgentHoldMessage = WM_APP + 0x43;

// Said once, before the first text, where the system cannot speak.
inline constexpr char kNoVoiceNotice[] = "Die Sprachausgabe ist auf diesem System nicht verfügbar.";

// Creates the window of the character (hidden until shown). characterFile names the look:
// the window shows the character's name under the cook.
HWND createAgent(const char* characterFile);
void showAgent(HWND agent);
// Queues text; the window's title is always the text the balloon shows.
void queueText(HWND agent, const std::string& text);
// Empties the queue and falls silent; so does a click on the character.
void stopAgent(HWND agent);
// Whether a text is shown or spoken or waits in the queue.
bool agentSpeaking(HWND agent);
void deleteAgent(HWND agent);

}  // namespace sprech
