/*
 * Speaks text through one SAPI voice that the object owns from construction to destruction. The
 * constructor starts COM, creates the voice and gives it a German token if there is one; without
 * an engine voice_ stays null, speak reports false, busy reports false and stop does nothing. A
 * refused speak releases the voice, which puts the object in that same state.
 */
#include "dll/sprech/agent_voice.h"

#include <windows.h>

#include <initguid.h>
#include <sapi.h>

#include <algorithm>

namespace sprech {
namespace {

// The first installed voice that speaks German (language 0x407), or none: the engine then
// keeps the system's default voice.
void chooseGermanVoice(ISpVoice& voice) {
    void* created = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                IID_ISpObjectTokenCategory, &created)))
        return;
    auto* category = static_cast<ISpObjectTokenCategory*>(created);
    IEnumSpObjectTokens* tokens = nullptr;
    if (SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE)) &&
        SUCCEEDED(category->EnumTokens(L"Language=407", nullptr, &tokens)) && tokens) {
        ISpObjectToken* german = nullptr;
        // With an empty list Next answers S_FALSE, so S_OK is what proves that a voice was
        // fetched.
        if (tokens->Next(1, &german, nullptr) == S_OK && german) {
            voice.SetVoice(german);
            german->Release();
        }
        tokens->Release();
    }
    category->Release();
}

}  // namespace

AgentVoice::AgentVoice() {
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    void* voice = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &voice))) {
        voice_ = static_cast<ISpVoice*>(voice);
        chooseGermanVoice(*voice_);
    }
}

AgentVoice::~AgentVoice() {
    stop();
    // The voice goes first, because CoUninitialize may unload the engine behind it.
    if (voice_)
        voice_->Release();
    if (comStarted_)
        CoUninitialize();
}

bool AgentVoice::speak(const std::string& text) {
    if (!voice_)
        return false;
    if (text.empty())
        return true;
    // Length -1 makes the count include the closing NUL, so "Öl" gives 3. A failed conversion
    // gives 0; the buffer then still holds one NUL.
    const int length = MultiByteToWideChar(1252, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 1)), L'\0');
    MultiByteToWideChar(1252, 0, text.c_str(), -1, wide.data(), length);
    if (SUCCEEDED(voice_->Speak(wide.c_str(), SPF_ASYNC | SPF_IS_NOT_XML, nullptr)))
        return true;
    voice_->Release();
    voice_ = nullptr;
    return false;
}

bool AgentVoice::busy() const {
    return voice_ && voice_->WaitUntilDone(0) == S_FALSE;
}

void AgentVoice::stop() {
    if (voice_)
        voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
}

}  // namespace sprech
