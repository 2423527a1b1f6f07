/*
 * Carries out web transfers with libcurl's multi interface, a step per frame. Start sets up an
 * easy handle and adds it; in the Input phase RunPhase calls Pump, which lets libcurl move data,
 * and the callbacks fill the transfer's body or stop it at a limit. Complete then takes the entry
 * out of m_Running and ends the transfer with Finish, Fail or FailOverCap. libcurl holds the
 * address of a Running while its handle is added, so entries sit behind unique_ptr and stay put
 * when the list grows.
 */
#include "platform/net/CurlWebBackend.h"

#include "platform/scene/World.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

namespace {

// At least 1 ms, because libcurl reads a timeout of 0 as its default or as no limit; 0.25 gives
// 250.
long Milliseconds(double seconds) {
    return static_cast<long>(std::max(seconds, 0.001) * 1000.0);
}

} // namespace

CurlWebBackend::CurlWebBackend(double waitPerFrameSeconds) : m_WaitPerFrameSeconds(waitPerFrameSeconds) {
    // Counted by libcurl: every backend of a process may init and clean up in pairs.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi.reset(curl_multi_init());
}

CurlWebBackend::~CurlWebBackend() {
    // Handles leave the multi handle before they are freed, and both kinds go before the global
    // cleanup. Left to the members' own destructors, the freeing would come after it.
    for (const auto& running : m_Running)
        curl_multi_remove_handle(m_Multi.get(), running->easy.get());
    m_Running.clear();
    m_Multi.reset();
    curl_global_cleanup();
}

CurlWebBackend& CurlWebBackend::Install(World& world, double waitPerFrameSeconds) {
    auto backend = std::make_unique<CurlWebBackend>(waitPerFrameSeconds);
    // Taken before the move, which leaves backend null. The world owns the object and also runs it
    // as a system.
    CurlWebBackend& installed = *backend;
    world.Provide<WebBackend>(std::move(backend));
    world.AddSystem(installed);
    return installed;
}

void CurlWebBackend::Start(std::shared_ptr<WebTransfer> transfer) {
    auto running = std::make_unique<Running>();
    running->transfer = std::move(transfer);
    running->easy.reset(curl_easy_init());
    // Failures to start reach the caller through the transfer, like later ones.
    if (!m_Multi || !running->easy) {
        running->transfer->Fail("Could not start a web request");
        return;
    }
    Configure(*running);
    if (curl_multi_add_handle(m_Multi.get(), running->easy.get()) != CURLM_OK) {
        running->transfer->Fail("Could not start a web request");
        return;
    }
    m_Running.push_back(std::move(running));
}

void CurlWebBackend::Configure(Running& running) const {
    CURL* easy = running.easy.get();
    const WebLimits& limits = Limits();
    const char* protocols = running.transfer->options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, running.transfer->url.c_str());
    // libcurl writes here while the transfer runs, so the buffer must live as long as the handle;
    // it is part of Running for that reason.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWebBackend::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &running);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlWebBackend::ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &running);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects get the same list, so an httpsOnly request cannot be led on to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeoutSeconds));
    // Turns down a response whose declared size is over the cap before its body is fetched.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(running.transfer->options.bodyCap));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, limits.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quintara/0.1");
}

std::size_t CurlWebBackend::Receive(char* data, std::size_t size, std::size_t count, void* running) {
    auto& receiving = *static_cast<Running*>(running);
    const std::size_t bytes = size * count;
    std::string& body = receiving.transfer->body;
    // A server may send more than it declared, or declare nothing: the cap holds either way.
    if (body.size() + bytes > receiving.transfer->options.bodyCap) {
        // An answer other than the byte count makes libcurl abort with a write error; the flag
        // tells Complete the real cause. With a cap of 100 and 90 bytes held, a piece of 20 is
        // refused whole.
        receiving.overCap = true;
        return 0;
    }
    body.append(data, bytes);
    return bytes;
}

std::size_t CurlWebBackend::ReceiveHeader(char*, std::size_t size, std::size_t count, void* running) {
    auto& receiving = *static_cast<Running*>(running);
    const std::size_t bytes = size * count;
    // Header lines are counted but not stored. The sum runs on across redirects, since libcurl
    // passes on the headers of those responses too.
    receiving.headerBytes += bytes;
    if (receiving.headerBytes > WebRequestOptions::HeaderCap) {
        receiving.headerOverCap = true;
        return 0;
    }
    return bytes;
}

void CurlWebBackend::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input && !m_Running.empty())
        Pump();
}

void CurlWebBackend::Pump() {
    // Sleeps until there is network activity or the time is up, so 0.005 waits at most 5 ms; zero
    // skips the wait.
    if (m_WaitPerFrameSeconds > 0.0)
        curl_multi_poll(m_Multi.get(), nullptr, 0, static_cast<int>(m_WaitPerFrameSeconds * 1000.0), nullptr);
    int stillRunning = 0;
    curl_multi_perform(m_Multi.get(), &stillRunning);
    int queued = 0;
    // Several transfers may end in one frame, so the queue is emptied. The result is read before
    // Complete removes the handle, because the message does not outlive that.
    while (CURLMsg* message = curl_multi_info_read(m_Multi.get(), &queued))
        if (message->msg == CURLMSG_DONE)
            Complete(message->easy_handle, message->data.result);
}

std::string CurlWebBackend::FailureText(const Running& finished, CURLcode result) {
    // libcurl keeps a header line whole before handing it on, and refuses a line too long for its
    // buffer as "out of memory": before any body byte came, that is a header over the limit too.
    if (finished.headerOverCap || (result == CURLE_OUT_OF_MEMORY && finished.transfer->body.empty()))
        return fmt::format("The response header is over the limit of {} bytes", WebRequestOptions::HeaderCap);
    // The buffer holds the more exact text, but libcurl may leave it empty.
    return finished.errorText[0] ? finished.errorText : curl_easy_strerror(result);
}

void CurlWebBackend::Complete(CURL* easy, CURLcode result) {
    const auto found = std::find_if(m_Running.begin(), m_Running.end(),
                                    [easy](const auto& running) { return running->easy.get() == easy; });
    if (found == m_Running.end())
        return;
    // The local owner keeps the handle, the error text and the transfer alive until the end of the
    // method, after the list entry is erased.
    std::unique_ptr<Running> finished = std::move(*found);
    m_Running.erase(found);
    curl_multi_remove_handle(m_Multi.get(), easy);
    WebTransfer& transfer = *finished->transfer;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Tested before the general failure, since a body stopped by Receive also arrives as an error
    // code. An HTTP status such as 404 is no failure here: it goes to Finish.
    if (finished->overCap || result == CURLE_FILESIZE_EXCEEDED)
        transfer.FailOverCap();
    else if (result != CURLE_OK)
        transfer.Fail(WebTransfer::WithoutQuery(FailureText(*finished, result), transfer.url));
    else
        transfer.Finish(status);
}

} // namespace Engine
