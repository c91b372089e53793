// Giving back the whole pages of a buffer that hold only zero bytes.
//
// A large buffer that is value-initialised (std::array<uint8_t, N>{} in an
// object made with new) has every page written by the clearing, so it counts
// in the resident set although it holds nothing yet. The pages of such a
// buffer that lie wholly inside it and hold only zeros can be handed back: the
// process's private memory reads as zeros again when next touched, so the
// contents do not change. Elsewhere than Linux this does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pages {

inline void release_zero_pages(void* data, std::size_t length) {
#ifdef __linux__
    const long page_size = ::sysconf(_SC_PAGESIZE);
    if (!data || page_size <= 0) return;
    const auto page = static_cast<std::uintptr_t>(page_size);
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + length) / page * page;
    auto zero_page = [page](std::uintptr_t p) {
        const auto* words = reinterpret_cast<const std::uint64_t*>(p);
        for (std::uintptr_t i = 0; i < page / sizeof(std::uint64_t); ++i)
            if (words[i] != 0) return false;
        return true;
    };
    // Runs of zero pages, one call each.
    std::uintptr_t run = 0;
    for (std::uintptr_t p = first; p < end; p += page) {
        if (zero_page(p)) {
            if (!run) run = p;
            continue;
        }
        if (run) ::madvise(reinterpret_cast<void*>(run), p - run, MADV_DONTNEED);
        run = 0;
    }
    if (run) ::madvise(reinterpret_cast<void*>(run), end - run, MADV_DONTNEED);
#else
    (void)data;
    (void)length;
#endif
}

} // namespace pages
