#include "shell/platform/http_get_win32.h"

#include <windows.h>
#include <winhttp.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace topfland {
namespace {

constexpr int kResolveTimeout = 10000;
constexpr int kConnectTimeout = 10000;
constexpr int kSendTimeout = 15000;
constexpr int kReceiveTimeout = 15000;
constexpr DWORD kWaitStep = 20;

std::wstring wide(const std::string& text) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

FetchFailure failureOfError(DWORD error) {
    switch (error) {
        case ERROR_WINHTTP_TIMEOUT:
            return FetchFailure::timedOut;
        case ERROR_WINHTTP_OPERATION_CANCELLED:
        case ERROR_INVALID_HANDLE:
            return FetchFailure::cancelled;
        default:
            return FetchFailure::noConnection;
    }
}

class Transfer {
  public:
    Transfer(const std::string& address, bool (*accepts)(std::string_view), std::size_t limit)
        : address_(wide(address)), accepts_(accepts), limit_(limit) {}

    void run() {
        fetch();
        std::lock_guard<std::mutex> lock(handles_);
        for (HINTERNET& handle : {std::ref(request_), std::ref(connection_), std::ref(session_)}) {
            if (handle)
                WinHttpCloseHandle(handle);
            handle = nullptr;
        }
        finished_ = true;
    }

    // Closing the request ends the call the transfer waits in.
    void cancel() {
        std::lock_guard<std::mutex> lock(handles_);
        cancelled_ = true;
        if (request_) {
            WinHttpCloseHandle(request_);
            request_ = nullptr;
        }
    }

    bool finished() const { return finished_; }
    int percent() const {
        const std::size_t expected = expected_;
        return expected == 0 ? 0 : static_cast<int>(100.0 * received_ / expected);
    }
    HttpAnswer answer() {
        if (cancelled_)
            answer_.failure = FetchFailure::cancelled;
        return std::move(answer_);
    }

  private:
    bool fail() {
        answer_.failure = failureOfError(GetLastError());
        return false;
    }

    bool open() {
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof parts;
        parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;
        if (!WinHttpCrackUrl(address_.c_str(), 0, 0, &parts)) {
            answer_.failure = FetchFailure::noConnection;
            return false;
        }
        const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
        std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
        path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
        std::lock_guard<std::mutex> lock(handles_);
        session_ = WinHttpOpen(L"Topfland/3.62", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                               WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
        if (!session_)
            return fail();
        WinHttpSetTimeouts(session_, kResolveTimeout, kConnectTimeout, kSendTimeout,
                           kReceiveTimeout);
        connection_ = WinHttpConnect(session_, host.c_str(), parts.nPort, 0);
        if (!connection_)
            return fail();
        const DWORD secure = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
        request_ =
            WinHttpOpenRequest(connection_, L"GET", path.empty() ? L"/" : path.c_str(), nullptr,
                               WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, secure);
        return request_ || fail();
    }

    // The request handle as it is now: cancel() may have closed it.
    HINTERNET request() {
        std::lock_guard<std::mutex> lock(handles_);
        return request_;
    }

    bool readHeaders(HINTERNET request) {
        DWORD status = 0;
        DWORD size = sizeof status;
        if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                 WINHTTP_HEADER_NAME_BY_INDEX, &status, &size,
                                 WINHTTP_NO_HEADER_INDEX))
            return fail();
        answer_.status = static_cast<int>(status);
        wchar_t type[256] = {};
        size = sizeof type - sizeof type[0];
        if (WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX,
                                type, &size, WINHTTP_NO_HEADER_INDEX)) {
            for (const wchar_t* c = type; *c; ++c)
                answer_.contentType += *c < 0x80 ? static_cast<char>(*c) : '?';
        }
        DWORD length = 0;
        size = sizeof length;
        if (WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                                WINHTTP_HEADER_NAME_BY_INDEX, &length, &size,
                                WINHTTP_NO_HEADER_INDEX))
            expected_ = length;
        if (status == 404 || status == 410)
            answer_.failure = FetchFailure::notFound;
        else if (status != 200)
            answer_.failure = FetchFailure::otherStatus;
        else if (!accepts_(answer_.contentType))
            answer_.failure = FetchFailure::notHtml;
        else if (expected_ > limit_)
            answer_.failure = FetchFailure::tooLarge;
        return answer_.failure == FetchFailure::none;
    }

    void fetch() {
        if (!open())
            return;
        HINTERNET current = request();
        if (!current ||
            !WinHttpSendRequest(current, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA,
                                0, 0, 0) ||
            !WinHttpReceiveResponse(current, nullptr)) {
            fail();
            return;
        }
        if (!readHeaders(current))
            return;
        std::vector<char> piece(64 * 1024);
        for (;;) {
            DWORD read = 0;
            current = request();
            if (!current ||
                !WinHttpReadData(current, piece.data(), static_cast<DWORD>(piece.size()), &read)) {
                fail();
                return;
            }
            if (read == 0)
                return;
            if (answer_.body.size() + read > limit_) {
                answer_.failure = FetchFailure::tooLarge;
                answer_.body.clear();
                return;
            }
            answer_.body.append(piece.data(), read);
            received_ = answer_.body.size();
        }
    }

    std::wstring address_;
    bool (*accepts_)(std::string_view);
    std::size_t limit_;
    std::mutex handles_;
    HINTERNET session_ = nullptr;
    HINTERNET connection_ = nullptr;
    HINTERNET request_ = nullptr;
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> received_{0};
    std::atomic<std::size_t> expected_{0};
    HttpAnswer answer_;
};

}  // namespace

HttpAnswer fetchFromWeb(const std::string& address, Interaction& ui,
                        bool (*accepts)(std::string_view contentType), std::size_t limit) {
    // Shared with the thread: after Esc the thread may still wait in a call that closing
    // the request does not end at once (under Wine it waits for the server), and is left
    // to finish on its own.
    const auto transfer = std::make_shared<Transfer>(address, accepts, limit);
    std::thread worker([transfer] { transfer->run(); });
    while (!transfer->finished()) {
        if (ui.progressTick(transfer->percent())) {
            transfer->cancel();
            worker.detach();
            HttpAnswer cancelled;
            cancelled.failure = FetchFailure::cancelled;
            return cancelled;
        }
        Sleep(kWaitStep);
    }
    worker.join();
    return transfer->answer();
}

HttpAnswer fetchWebPage(const std::string& address, Interaction& ui) {
    return fetchFromWeb(address, ui, isPageContentType, kMaxFetchedPageSize);
}

}  // namespace topfland
