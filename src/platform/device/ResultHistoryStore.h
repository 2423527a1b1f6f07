#pragma once

#include "platform/device/SavedResult.h"

#include <vector>

namespace Engine {

// Where kept results live on this device: a file on the desktop (ResultHistoryFile), the page's
// storage in a browser. Every backend keeps the results in ResultHistoryFormat, oldest first, at
// most ResultHistoryFormat::MaxResults of them (the oldest go first). What cannot be read whole is
// set aside where the backend can (never deleted), logged, and reads as no results. Failures are
// logged; none is thrown.
class ResultHistoryStore {
public:
    virtual ~ResultHistoryStore() = default;

    // Every kept result, oldest first.
    virtual std::vector<SavedResult> Load() = 0;
    // Adds the result unless an equal one is kept, then answers every kept result. Results kept
    // meanwhile by another window are merged in, never lost.
    virtual std::vector<SavedResult> Keep(const SavedResult& result) = 0;
    // Removes the results equal to this one, then answers every kept result.
    virtual std::vector<SavedResult> Forget(const SavedResult& result) = 0;
    // Removes every kept result and the storage itself; false when something stayed.
    virtual bool Clear() = 0;
};

} // namespace Engine
