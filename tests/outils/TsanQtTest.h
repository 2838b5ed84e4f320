#pragma once

// Included once by each QtTest program that drives threads (also run under ThreadSanitizer).
#if defined(__SANITIZE_THREAD__)
// QtTest's own watchdog thread is joined through Qt's mutex, which ThreadSanitizer cannot see
// (Qt is not instrumented): it then flags the destruction of the watchdog and of its thread's
// wait condition at exit. Only accesses made inside QtTest and QWaitCondition are excused; our
// hand-over uses std::mutex and a pipe only, which ThreadSanitizer follows.
//
// Qt's image scaling hands large pictures to its own thread pool, whose hand-over goes through
// Qt's locks, which ThreadSanitizer cannot see either: the allocations and frees made inside Qt
// Core and Qt Gui (the pool's tasks, the pictures' pieces) are not watched. Our own accesses to
// memory stay watched, and our threads are std::thread with std::mutex and a pipe between them.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libQt6Test.so\n"
           "race:QWaitCondition::~QWaitCondition\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Core.so.6\n";
}
#endif
