// The far heap: its size on a fresh machine, what blocks cost, refusal when
// it is used up, and a fresh heap for each new machine.
#include "runtime/farheap.h"

#include <gtest/gtest.h>

#include <memory>

#include "pc/machine.h"

namespace {

TEST(FarHeap, BlocksCostWholeParagraphsWithTheirHeaderAndComeBack) {
    pc::Machine m;
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
    const struct { unsigned long size, cost; } cases[] = {{1, 16}, {12, 16}, {13, 32}, {246, 256}, {32766, 32784}};
    for (const auto& c : cases) {
        void* p = farmalloc(c.size);
        ASSERT_NE(p, nullptr);
        static_cast<char*>(p)[c.size - 1] = 1;  // the whole block is there
        EXPECT_EQ(farcoreleft(), kFarHeapBytes - c.cost) << c.size;
        farfree(p);
        EXPECT_EQ(farcoreleft(), kFarHeapBytes);
    }
    farfree(nullptr);
    EXPECT_EQ(farmalloc(0), nullptr);
}

TEST(FarHeap, ABlockLargerThanWhatIsLeftIsRefused) {
    pc::Machine m;
    void* most = farmalloc(kFarHeapBytes - 100);
    ASSERT_NE(most, nullptr);
    EXPECT_LT(farcoreleft(), 100u);
    EXPECT_EQ(farmalloc(200), nullptr);
    EXPECT_EQ(farmalloc(kFarHeapBytes * 2), nullptr);
    unsigned long left = farcoreleft();
    EXPECT_EQ(farmalloc(left), nullptr) << "the header does not fit";
    void* rest = farmalloc(left - 4);
    EXPECT_NE(rest, nullptr);
    EXPECT_EQ(farcoreleft(), 0u);
    farfree(rest);
    farfree(most);
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
}

TEST(FarHeap, EachMachineStartsWithAWholeHeap) {
    auto first = std::make_unique<pc::Machine>();
    void* kept = farmalloc(100000);
    ASSERT_NE(kept, nullptr);
    first.reset();
    pc::Machine second;
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
    farfree(kept);  // a block of the earlier run changes nothing here
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
}

}  // namespace
