/*
 * Runs web transfers on the browser's fetch and delivers their results from the frame loop. Start
 * begins the fetch in the page and pairs its id with the transfer in m_Running. The page's code
 * applies the size cap and both timeouts and leaves one final state in its record. RunPhase polls
 * each pair in the input phase, where Collect copies the outcome into the transfer and deletes the
 * record, so a transfer hears of its end there and not inside a browser callback.
 */
#include "platform/web/FetchWebBackend.h"

#include "platform/scene/World.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten.h>
#include <string>

namespace Engine {

namespace {

// The page keeps each transfer's state in Module.quintaraFetches[id] until it is taken. States:
// 0 running, 1 received in full (status set), 2 failed (error set), 3 over the cap.
// clang-format off
EM_JS(int, quintara_fetch_start, (const char* url, double capBytes, double connectMs, double totalMs,
                                  int httpsOnly), {
    const fetches = Module.quintaraFetches = Module.quintaraFetches || { next: 1 };
    const id = fetches.next++;
    const record = fetches[id] = { state: 0, status: 0, body: null, error: "" };
    const address = UTF8ToString(url);
    const controller = new AbortController();
    let reason = "";
    const stop = (why) => { reason = why; controller.abort(); };
    record.abort = () => stop("The request was cancelled");
    const connectTimer = setTimeout(() => stop(`Connection timed out after ${connectMs} ms`), connectMs);
    const totalTimer = setTimeout(() => stop(`Operation timed out after ${totalMs} ms`), totalMs);
    const finish = (state, error) => {
        clearTimeout(connectTimer);
        clearTimeout(totalTimer);
        record.state = state;
        record.error = error || "";
    };
    (async () => {
        const response = await fetch(address, { signal: controller.signal, credentials: "omit",
                                                redirect: "follow", cache: "no-store" });
        clearTimeout(connectTimer);
        if (httpsOnly && !response.url.startsWith("https:"))
            return finish(2, "A redirect left https");
        const declared = Number(response.headers.get("content-length") || "0");
        if (declared > capBytes) {
            // A declared length over the cap ends the transfer before its body is read. A missing
            // header counts as 0 and leaves the matter to the count below.
            controller.abort();
            return finish(3);
        }
        const reader = response.body ? response.body.getReader() : null;
        const chunks = [];
        let size = 0;
        while (reader) {
            const { done, value } = await reader.read();
            if (done)
                break;
            size += value.length;
            // The header may be absent, or smaller than the decoded bytes of a compressed
            // response, so the bytes themselves are counted. With a cap of 1000, chunks of 600 and
            // 400 pass and one more byte stops the transfer.
            if (size > capBytes) {
                controller.abort();
                return finish(3);
            }
            chunks.push(value);
        }
        const body = new Uint8Array(size);
        let at = 0;
        for (const chunk of chunks) {
            // Chunks are laid end to end: 600 and 400 bytes go to offsets 0 and 600.
            body.set(chunk, at);
            at += chunk.length;
        }
        record.body = body;
        record.status = response.status;
        finish(1);
    })().catch((failure) => {
        finish(2, reason || `Could not reach the server (${failure && failure.message || failure})`);
    });
    return id;
});

EM_JS(int, quintara_fetch_state, (int id), {
    const record = Module.quintaraFetches[id];
    return record ? record.state : 2;
});

EM_JS(int, quintara_fetch_status, (int id), { return Module.quintaraFetches[id].status; });

EM_JS(int, quintara_fetch_body_size, (int id), {
    const body = Module.quintaraFetches[id].body;
    return body ? body.length : 0;
});

// `out` must have room for quintara_fetch_body_size bytes; no terminator is written.
EM_JS(void, quintara_fetch_body, (int id, char* out), {
    const body = Module.quintaraFetches[id].body;
    if (body)
        HEAPU8.set(body, out);
});

// The text is returned in memory from _malloc, which the caller frees. The size counts UTF-8
// bytes, not characters, plus one for the terminator.
EM_JS(char*, quintara_fetch_error, (int id), {
    const text = Module.quintaraFetches[id].error || "Could not reach the server";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// A fetch still running is aborted first. Its rejection then lands in a record already out of the
// table, where no poll sees it.
EM_JS(void, quintara_fetch_forget, (int id), {
    const record = Module.quintaraFetches[id];
    if (record && record.state === 0 && record.abort)
        record.abort();
    delete Module.quintaraFetches[id];
});
// clang-format on

std::string TakeError(int id) {
    char* text = quintara_fetch_error(id);
    std::string error(text);
    std::free(text);
    return error;
}

} // namespace

// Aborts what is still running; those transfers get neither Finish nor Fail from here.
FetchWebBackend::~FetchWebBackend() {
    for (const Running& running : m_Running)
        quintara_fetch_forget(running.id);
}

FetchWebBackend& FetchWebBackend::Install(World& world) {
    auto backend = std::make_unique<FetchWebBackend>();
    // Moving the unique_ptr leaves the object in place, so this reference still serves AddSystem
    // and the caller.
    FetchWebBackend& installed = *backend;
    world.Provide<WebBackend>(std::move(backend));
    world.AddSystem(installed);
    return installed;
}

void FetchWebBackend::Start(std::shared_ptr<WebTransfer> transfer) {
    const WebLimits& limits = Limits();
    // Seconds become the milliseconds setTimeout takes, with a floor of one: 2.5 gives 2500, while
    // 0 or less gives 1.
    const int id = quintara_fetch_start(transfer->url.c_str(), static_cast<double>(transfer->options.bodyCap),
                                        std::max(limits.connectTimeoutSeconds, 0.001) * 1000.0,
                                        std::max(limits.totalTimeoutSeconds, 0.001) * 1000.0,
                                        transfer->options.httpsOnly ? 1 : 0);
    m_Running.push_back({id, std::move(transfer)});
}

void FetchWebBackend::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input)
        std::erase_if(m_Running, [](const Running& running) { return Collect(running); });
}

// True means the transfer has been told its outcome, and RunPhase then drops the entry; false
// leaves it for the next poll.
bool FetchWebBackend::Collect(const Running& running) {
    WebTransfer& transfer = *running.transfer;
    switch (quintara_fetch_state(running.id)) {
    case 0:
        return false;
    case 1: {
        // Sized first, so that the page has room to copy into, and filled before Finish is called.
        transfer.body.resize(static_cast<std::size_t>(quintara_fetch_body_size(running.id)));
        quintara_fetch_body(running.id, transfer.body.data());
        // Any HTTP status arrives this way, a 404 with its body included, since fetch rejects on
        // network failures and not on statuses.
        transfer.Finish(quintara_fetch_status(running.id));
        break;
    }
    case 3:
        transfer.FailOverCap();
        break;
    default:
        transfer.Fail(WebTransfer::WithoutQuery(TakeError(running.id), transfer.url));
        break;
    }
    quintara_fetch_forget(running.id);
    return true;
}

} // namespace Engine
