// Machine::current() is the youngest machine alive, whichever order the
// machines are destroyed in.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "pc/machine.h"

namespace {

struct Order {
    std::array<int, 3> destroyed;  // indexes of the machines, in the order they go
};

class CurrentMachine : public ::testing::TestWithParam<Order> {};

TEST_P(CurrentMachine, IsTheYoungestAliveAfterEachDestruction) {
    ASSERT_FALSE(pc::Machine::exists());
    std::array<std::unique_ptr<pc::Machine>, 3> machines;
    for (auto& m : machines) {
        m = std::make_unique<pc::Machine>();
        EXPECT_EQ(&pc::Machine::current(), m.get());
    }
    for (int index : GetParam().destroyed) {
        machines[index].reset();
        pc::Machine* youngest = nullptr;
        for (auto& m : machines)
            if (m) youngest = m.get();
        ASSERT_EQ(pc::Machine::exists(), youngest != nullptr);
        if (youngest) EXPECT_EQ(&pc::Machine::current(), youngest);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, CurrentMachine,
                         ::testing::Values(Order{{2, 1, 0}}, Order{{0, 1, 2}}, Order{{1, 0, 2}}, Order{{1, 2, 0}},
                                           Order{{0, 2, 1}}, Order{{2, 0, 1}}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             std::string name = "Destroyed";
                             for (int index : info.param.destroyed) name += char('0' + index);
                             return name;
                         });

}  // namespace
