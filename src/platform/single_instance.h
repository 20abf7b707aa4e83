#pragma once

#include <functional>

namespace quendal::platform {

// One running instance per program directory. The first start becomes the primary instance and answers
// the requests of later starts; a later start asks it to raise its cost window.
class SingleInstance {
  public:
    enum class RaiseResult { Raised, Hidden, NotFound };

    virtual ~SingleInstance() = default;

    // True when this start is the only instance and now holds the claim. A stale claim left by a crashed
    // instance does not count.
    virtual bool claim() = 0;

    // For a later start: asks the primary instance to bring its cost window to the top.
    virtual RaiseResult askPrimaryToRaise() = 0;

    // For the primary instance: called on a raise request; returns true when the cost window is visible
    // and was brought to the top, false when it is hidden.
    virtual void setRaiseHandler(std::function<bool()> handler) = 0;
};

} // namespace quendal::platform
