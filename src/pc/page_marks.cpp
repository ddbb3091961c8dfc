#include "pc/page_marks.h"

#include <algorithm>
#include <atomic>

namespace pc {
namespace {

std::uint64_t next_page_id() {
    static std::atomic<std::uint64_t> n{0};
    return n.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

const PageMarks& PageMarks::none() {
    static const PageMarks marks;
    return marks;
}

PageMarks::PageMarks(int rows)
    : id_(next_page_id()),
      rows_(std::size_t(std::max(rows, 0)), 0),
      bands_((std::size_t(std::max(rows, 0)) + kBand - 1) / kBand),
      fresh_(rows_.size(), 0),
      fresh_first_(int(rows_.size())) {}

}  // namespace pc
