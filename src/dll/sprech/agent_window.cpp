#include "dll/sprech/agent_window.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "dll/sprech/agent_voice.h"
#include "dll/sprech/cook_drawing.h"
#include "dll/win32/scoped_win32.h"

namespace sprech {
namespace {

// The character is drawn at 96 DPI and scaled to the screen's DPI.
constexpr int kDesignDpi = 96;
constexpr int kWidth = 280;
constexpr int kHeight = 300;
constexpr RECT kBalloon = {8, 8, kWidth - 8, 150};
constexpr UINT_PTR kPaceTimer = 1;
constexpr UINT kPaceMilliseconds = 100;
// A page of the balloon holds about this many characters; longer texts are shown in pages.
constexpr std::size_t kPageLength = 170;

struct Agent {
    std::string name;
    COLORREF scarf = RGB(200, 40, 40);
    std::deque<std::string> queue;
    std::vector<std::string> pages;  // of the text being shown
    std::size_t page = 0;
    DWORD pageShownAt = 0;
    std::unique_ptr<AgentVoice> voice;
    // Whether the character has said that it cannot speak.
    bool silenceExplained = false;
    HFONT font = nullptr;
    bool held = false;
    int dpi = kDesignDpi;
};

int screenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

int scaled(const Agent& agent, int pixels) {
    return MulDiv(pixels, agent.dpi, kDesignDpi);
}

// While it has something to say the character stands over every window; silent, it steps
// behind them, out of the way of the program and of the other programs.
void standInFront(HWND window, bool inFront) {
    SetWindowPos(window, inFront ? HWND_TOPMOST : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Finds the module by the address of this very function, which gives the library's own handle
// rather than the program's. The reference count stays unchanged, so nothing has to be freed.
HINSTANCE moduleInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&moduleInstance), &module);
    return module;
}

// Null until WM_NCCREATE has stored the pointer and again after WM_NCDESTROY, so callers must
// check it.
Agent* agentOf(HWND window) {
    return reinterpret_cast<Agent*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The look of each character of the settings: its name under the cook and the colour of
// the neckerchief.
void chooseLook(Agent& agent, const char* characterFile) {
    struct Look {
        const char* file;
        const char* name;
        COLORREF scarf;
    };
    static const Look looks[] = {
        {"Merlin.acs", "Merlin", RGB(40, 70, 190)},
        {"Peedy.acs", "Peedy", RGB(230, 170, 20)},
        {"Genie.acs", "Dschinni", RGB(130, 50, 170)},
        {"Robby.acs", "Robby", RGB(110, 120, 130)},
    };
    const std::string file = characterFile ? characterFile : "";
    for (const Look& look : looks) {
        if (lstrcmpiA(look.file, file.c_str()) == 0) {
            agent.name = look.name;
            agent.scarf = look.scarf;
            return;
        }
    }
    // An unlisted file keeps the default red scarf and is named by the part before its first dot:
    // "Koch.acs" gives "Koch". Without a dot, find answers npos and the whole string is used.
    agent.name = file.substr(0, file.find('.'));
}

std::vector<std::string> splitIntoPages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + kPageLength);
        if (end < text.size()) {
            const std::size_t blank = text.rfind(' ', end);
            // Breaks after a blank only in the second half of the page. From start 0 a blank at
            // 160 ends the page at 161, while one at 60 is ignored and the word is cut at 170, so
            // pages never get very short.
            if (blank != std::string::npos && blank > start + kPageLength / 2)
                end = blank + 1;
        }
        pages.push_back(text.substr(start, end - start));
        start = end;
    }
    // Even an empty text yields one empty page, because no pages at all would mean that nothing is
    // being shown.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

// A page stays long enough to be read: about a second and a half plus a word's time per
// word, at most fifteen seconds.
DWORD pageMilliseconds(const std::string& page) {
    // A full page of 170 characters stays 800 + 170 * 55 = 10150 ms; a page of 12 would get 1460
    // and is raised to 1500.
    return static_cast<DWORD>(std::clamp<std::size_t>(800 + page.size() * 55, 1500, 15000));
}

bool voiceBusy(const Agent& agent) {
    return agent.voice && agent.voice->busy();
}

void showPages(HWND window, Agent& agent, const std::string& text) {
    agent.pages = splitIntoPages(text);
    agent.page = 0;
    agent.pageShownAt = GetTickCount();
    SetWindowTextA(window, text.c_str());
    standInFront(window, true);
    InvalidateRect(window, nullptr, TRUE);
}

// Where the system cannot speak, the character says so once before the first text, which
// it then shows in balloons only.
void showText(HWND window, Agent& agent, const std::string& text) {
    if ((!agent.voice || !agent.voice->speak(text)) && !agent.silenceExplained) {
        agent.silenceExplained = true;
        agent.queue.push_front(text);
        showPages(window, agent, kNoVoiceNotice);
        return;
    }
    showPages(window, agent, text);
}

void clearText(HWND window, Agent& agent) {
    agent.pages.clear();
    agent.page = 0;
    SetWindowTextA(window, "");
    standInFront(window, false);
    InvalidateRect(window, nullptr, TRUE);
}

// The next page of the shown text, or the next text of the queue, or silence.
void advance(HWND window, Agent& agent) {
    if (agent.page + 1 < agent.pages.size()) {
        ++agent.page;
        agent.pageShownAt = GetTickCount();
        InvalidateRect(window, nullptr, TRUE);
        return;
    }
    if (agent.queue.empty()) {
        clearText(window, agent);
        return;
    }
    // The text must be taken out before pop_front destroys the queue's element.
    const std::string next = std::move(agent.queue.front());
    agent.queue.pop_front();
    showText(window, agent, next);
}

void onPaceTimer(HWND window, Agent& agent) {
    if (agent.held)
        return;
    if (agent.pages.empty()) {
        if (!agent.queue.empty())
            advance(window, agent);
        return;
    }
    const bool lastPage = agent.page + 1 >= agent.pages.size();
    // The unsigned subtraction stays right when the tick counter wraps round to 0 after about 49.7
    // days.
    const bool timeUp =
        GetTickCount() - agent.pageShownAt >= pageMilliseconds(agent.pages[agent.page]);
    // Earlier pages turn on time even during speech; the last one also waits for the voice, so a
    // text is not replaced while it is still being read.
    if (timeUp && !(lastPage && voiceBusy(agent)))
        advance(window, agent);
}

void paint(HWND window, Agent& agent) {
    const topfland::ScopedPaint cycle(window);
    const HDC dc = cycle.dc();
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // Everything below is drawn in the design's pixels, the text too.
    SetGraphicsMode(dc, GM_ADVANCED);
    const float scale = static_cast<float>(agent.dpi) / kDesignDpi;
    const XFORM toScreen{scale, 0, 0, scale, 0, 0};
    SetWorldTransform(dc, &toScreen);
    const POINT mouth = drawCook(dc, {kWidth / 2, kHeight - 8}, agent.scarf);

    const topfland::ScopedSelection font(dc, agent.font);
    SetBkMode(dc, TRANSPARENT);
    if (!agent.name.empty()) {
        RECT label = {kWidth - 96, kHeight - 30, kWidth - 6, kHeight - 8};
        DrawTextA(dc, agent.name.c_str(), -1, &label, DT_RIGHT | DT_SINGLELINE | DT_BOTTOM);
    }
    if (!agent.pages.empty() && !agent.pages[agent.page].empty()) {
        drawBalloon(dc, kBalloon, mouth);
        RECT text = kBalloon;
        InflateRect(&text, -10, -8);
        DrawTextA(dc, agent.pages[agent.page].c_str(), -1, &text,
                  DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    }
}

LRESULT CALLBACK agentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Agent* agent = agentOf(window);
    switch (message) {
        case WM_NCCREATE: {
            auto* created = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(created->lpCreateParams));
            return DefWindowProcA(window, message, wParam, lParam);
        }
        case WM_PAINT:
            if (agent) {
                paint(window, *agent);
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            return 1;
        case WM_TIMER:
            if (agent && wParam == kPaceTimer)
                onPaceTimer(window, *agent);
            return 0;
        case WM_NCHITTEST:
            // The user can move the character anywhere by dragging it.
            return HTCAPTION;
        case WM_NCLBUTTONDOWN:
            // A click on the character silences it; it can still be dragged away.
            stopAgent(window);
            break;
        case kAgentQueueLengthMessage:
            return agent ? static_cast<LRESULT>(agent->queue.size()) : 0;
        case kAgentHoldMessage:
            if (agent)
                agent->held = wParam != 0;
            return 0;
        case kAgentNextTextMessage:
            if (agent)
                advance(window, *agent);
            return 0;
        case WM_NCDESTROY:
            if (agent) {
                KillTimer(window, kPaceTimer);
                if (agent->font)
                    DeleteObject(agent->font);
                delete agent;
                SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            }
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void registerClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = agentProcedure;
    windowClass.hInstance = moduleInstance();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kAgentWindowClass;
    RegisterClassA(&windowClass);  // fails harmlessly when it is registered already
}

}  // namespace

HWND createAgent(const char* characterFile) {
    registerClass();
    auto* agent = new Agent;
    chooseLook(*agent, characterFile);
    agent->font =
        CreateFontA(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    agent->dpi = screenDpi();
    RECT work{0, 0, 1024, 768};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = scaled(*agent, kWidth);
    const int height = scaled(*agent, kHeight);
    const int margin = scaled(*agent, 16);
    // The system menu shows nothing without a caption; under X it makes Wine hand the window
    // to the window manager, which then stacks it among the program's windows: silent, it
    // goes behind the window the user clicks.
    const HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kAgentWindowClass, "",
                                        WS_POPUP | WS_BORDER | WS_SYSMENU,
                                        work.right - width - margin, work.bottom - height - margin,
                                        width, height, nullptr, nullptr, moduleInstance(), agent);
    if (!window) {
        if (agent->font)
            DeleteObject(agent->font);
        delete agent;
        return nullptr;
    }
    agent->voice = std::make_unique<AgentVoice>();
    SetTimer(window, kPaceTimer, kPaceMilliseconds, nullptr);
    return window;
}

void showAgent(HWND agent) {
    if (IsWindow(agent))
        ShowWindow(agent, SW_SHOWNOACTIVATE);
}

void queueText(HWND window, const std::string& text) {
    Agent* agent = IsWindow(window) ? agentOf(window) : nullptr;
    if (!agent)
        return;
    agent->queue.push_back(text);
    // An idle agent shows the text at once, even while held; otherwise the text waits its turn.
    if (agent->pages.empty())
        advance(window, *agent);
}

void stopAgent(HWND window) {
    Agent* agent = IsWindow(window) ? agentOf(window) : nullptr;
    if (!agent)
        return;
    agent->queue.clear();
    if (agent->voice)
        agent->voice->stop();
    clearText(window, *agent);
}

bool agentSpeaking(HWND window) {
    const Agent* agent = IsWindow(window) ? agentOf(window) : nullptr;
    return agent && (!agent->pages.empty() || !agent->queue.empty() || voiceBusy(*agent));
}

void deleteAgent(HWND window) {
    // Destroying the window leads to WM_NCDESTROY, which frees the agent. DestroyWindow works only
    // on the thread that created the window.
    if (IsWindow(window))
        DestroyWindow(window);
}

}  // namespace sprech
