// The process's resident memory for the benchmarks (Linux /proc): the peak since the last reset, so
// that a figure counts its own run and neither the set-up nor an earlier repetition.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace benchmem {

inline long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::char_traits<char>::length(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0)
            return std::atol(line.c_str() + n);
    return 0;
}

// Peak resident memory since the start or the last ResetPeak.
inline long PeakKb() {
    return StatusKb("VmHWM:");
}

// Starts a new peak (clear_refs 5) and returns the resident memory it starts from: a run's own
// memory is PeakKb() minus that.
inline long ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKb("VmRSS:");
}

// The heap in use (malloc's own count): what a run's objects take while they live, also when the
// allocator hands out memory that an earlier repetition freed (which the resident peak cannot see).
inline long HeapKb() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

// The largest resident peak and heap growth over stretches of a run (one a repetition): Kezd at the
// start of a stretch (the allocator's free memory given back first), Zar at its end.
class Szakaszok {
  public:
    void Kezd() {
        ::malloc_trim(0);
        heapElotte_ = HeapKb();
        kezdet_ = ResetPeak();
    }
    void Zar() {
        csucsKb_ = std::max(csucsKb_, PeakKb() - kezdet_);
        heapKb_ = std::max(heapKb_, HeapKb() - heapElotte_);
    }
    long CsucsKb() const { return csucsKb_; }
    long HeapNovekedesKb() const { return heapKb_; }

  private:
    long kezdet_ = 0, heapElotte_ = 0, csucsKb_ = 0, heapKb_ = 0;
};

} // namespace benchmem
