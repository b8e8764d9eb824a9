// The one scope guard of the program: runs a clean-up step when the scope ends, also when an
// exception unwinds it. Windows and routines that borrow shared state (the data module's query, a
// table opened read-only for a search, a mark set while a cancel runs) give it back through one.
//
//   q.Open();
//   const common::ScopeGuard zar([&] { q.Close(); q.ClearSQL(); });
//
// The clean-up must not throw while an exception unwinds the scope: one that may (closing a table
// posts its pending edit) is wrapped in NoThrow, which drops its error. Dismiss() cancels it.
#pragma once

#include <exception>
#include <utility>

namespace common {

template <class F> class ScopeGuard {
  public:
    explicit ScopeGuard(F f) : f_(std::move(f)) {}
    ~ScopeGuard() {
        if (active_)
            f_();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    void Dismiss() { active_ = false; }

  private:
    F f_;
    bool active_ = true;
};

// A clean-up step whose own error is dropped: the error that ended the scope (if any) is the one
// the caller must see.
template <class F> auto NoThrow(F f) {
    return [f = std::move(f)]() noexcept {
        try {
            f();
        } catch (...) {
        }
    };
}

} // namespace common
