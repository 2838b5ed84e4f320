#pragma once

#include <atomic>
#include <memory>

// A request to stop a run, of the engine's own: a flag shared between whoever started the run
// (the source) and the run itself (a token it polls). It stands where std::stop_source and
// std::stop_token would, with their names for the calls, so that the engine also builds with
// a standard library that has not got <stop_token> (the one of the WebAssembly build).
// A token may be copied to another thread; the flag is atomic, and once set it stays set.
class JetonArret {
  public:
    // A token of no source: a stop can never be asked of it.
    JetonArret() = default;

    bool stop_requested() const { return Drap && Drap->load(std::memory_order_acquire); }
    bool stop_possible() const { return Drap != nullptr; }

  private:
    friend class SourceArret;
    explicit JetonArret(std::shared_ptr<const std::atomic<bool>> drap) : Drap(std::move(drap)) {}

    std::shared_ptr<const std::atomic<bool>> Drap;
};

class SourceArret {
  public:
    SourceArret() : Drap(std::make_shared<std::atomic<bool>>(false)) {}

    JetonArret get_token() const { return JetonArret(Drap); }
    // True for the call that asked first.
    bool request_stop() { return !Drap->exchange(true, std::memory_order_acq_rel); }
    bool stop_requested() const { return Drap->load(std::memory_order_acquire); }

  private:
    std::shared_ptr<std::atomic<bool>> Drap;
};
