// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/canberra_backend.h"

#include <canberra.h>
#include <utility>
#include <vector>

namespace quendal::qt {
namespace {

// Plays one sound file at a time through libcanberra and reports how each ended. start() files a
// handler under a fresh id in pending_, and either the library's callback, a failed start or
// close() takes it out again and calls it. The mutex covers only pending_, and handlers run after
// it is released, so one that calls start() again does not deadlock.
SoundOutcome outcomeOf(int error) {
    switch (error) {
    case CA_SUCCESS:
        return SoundOutcome::Played;
    case CA_ERROR_CANCELED:
    case CA_ERROR_DESTROYED:
        return SoundOutcome::Stopped;
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_ACCESS:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_INVALID:
    case CA_ERROR_DISABLED:
        return SoundOutcome::Failed;
    default: // no driver, no server, a broken connection, a fork, ...
        return SoundOutcome::Disconnected;
    }
}

} // namespace

CanberraBackend::~CanberraBackend() {
    close();
}

bool CanberraBackend::open() {
    if (context_ != nullptr) {
        return true;
    }
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) {
        return false;
    }
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Quendal", nullptr);
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return false;
    }
    // Stored only once the context is open, so a non-null context_ means that sounds can be
    // played.
    context_ = context;
    return true;
}

void CanberraBackend::close() {
    if (context_ != nullptr) {
        ca_context_destroy(context_); // may call the finish callbacks of the sounds still playing
        context_ = nullptr;
    }
    // Destroying comes first, so that callbacks it triggers still find their handlers; what
    // remains here got no callback.
    std::vector<Finished> left;
    {
        const std::lock_guard lock(mutex_);
        for (auto& [id, finished] : pending_) {
            left.push_back(std::move(finished));
        }
        pending_.clear();
    }
    for (const Finished& finished : left) {
        finished(SoundOutcome::Stopped);
    }
}

void CanberraBackend::start(const std::string& file, Finished finished) {
    if (context_ == nullptr) {
        finished(SoundOutcome::Disconnected);
        return;
    }
    if (lastId_ != 0) {
        ca_context_cancel(context_, lastId_); // fails harmlessly when that sound has ended
    }
    // The id skips 0, which means that no sound was started yet: after UINT32_MAX comes 1.
    lastId_ = lastId_ == UINT32_MAX ? 1 : lastId_ + 1;
    const std::uint32_t id = lastId_;
    {
        const std::lock_guard lock(mutex_);
        // Filed before playing begins, as the callback may come on the other thread before
        // ca_context_play_full returns.
        pending_[id] = std::move(finished);
    }
    ca_proplist* properties = nullptr;
    int result = ca_proplist_create(&properties);
    if (result == CA_SUCCESS) {
        ca_proplist_sets(properties, CA_PROP_MEDIA_FILENAME, file.c_str());
        ca_proplist_sets(properties, CA_PROP_MEDIA_ROLE, "event");
        ca_proplist_sets(properties, CA_PROP_EVENT_DESCRIPTION, "Gebühreneinheit");
        result = ca_context_play_full(context_, id, properties, &CanberraBackend::finishedCallback, this);
        ca_proplist_destroy(properties);
    }
    // A failed property list ends here too: CA_ERROR_OOM gives Disconnected, CA_ERROR_NOTFOUND
    // from playing gives Failed.
    if (result != CA_SUCCESS) {
        // Not started: the callback does not come.
        if (const Finished unstarted = take(id)) {
            unstarted(outcomeOf(result));
        }
    }
}

void CanberraBackend::finishedCallback(ca_context* /*context*/, std::uint32_t id, int error, void* userdata) {
    if (const Finished finished = static_cast<CanberraBackend*>(userdata)->take(id)) {
        finished(outcomeOf(error));
    }
}

// Lookup and removal share one lock, so of two threads asking for the same id only one gets the
// handler.
CanberraBackend::Finished CanberraBackend::take(std::uint32_t id) {
    const std::lock_guard lock(mutex_);
    const auto it = pending_.find(id);
    if (it == pending_.end()) {
        return {};
    }
    Finished finished = std::move(it->second);
    pending_.erase(it);
    return finished;
}

} // namespace quendal::qt
