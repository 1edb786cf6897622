// The interface of sprech.dll: an agent character that speaks, and an umlaut converter.
// The program loads the library by name and calls nothing else of either facility;
// AgtSpeaking is optional (a library without it counts as never speaking).
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" {

// Filled by AgtCreate, handed back by the program in every later call; its words mean
// nothing to the program.
struct AgentRecord {
    std::int32_t words[8];
};

using AgtCreateFunction = void(WINAPI*)(AgentRecord* agent, const char* characterFile);
using AgtShowFunction = void(WINAPI*)(AgentRecord agent, std::int32_t reserved);
using AgtSpeakFunction = void(WINAPI*)(AgentRecord* agent, const char* text);
using AgtStopFunction = void(WINAPI*)(AgentRecord agent);
// 1 while the character shows or speaks a text or has texts waiting, else 0.
using AgtSpeakingFunction = std::int32_t(WINAPI*)(AgentRecord agent);
using AgtDeleteFunction = void(WINAPI*)(AgentRecord* agent);
using CvtCreateFunction = void(WINAPI*)();
// Rewrites source into destination (the program passes the same buffer for both), never
// beyond maxLength characters and the terminating NUL.
using CvtConvertFunction = void(WINAPI*)(char* destination, const char* source,
                                         std::int32_t maxLength);
using CvtDeleteFunction = void(WINAPI*)();

}  // extern "C"
