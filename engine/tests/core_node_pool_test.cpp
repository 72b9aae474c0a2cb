#include <gtest/gtest.h>

#include <map>

#include "engine/core/node_pool.h"

// A map that empties and fills again reuses its nodes: it makes new ones only
// past its largest size yet, and keeps its contents right throughout.
TEST(NodePool, AMapFilledAgainReusesItsNodes) {
    engine::NodePool pool;
    using Allocator = engine::NodePoolAllocator<std::pair<const int, int>>;
    std::map<int, int, std::less<>, Allocator> map{Allocator(pool)};
    for (int i = 0; i < 10; ++i) map[i] = i * i;
    EXPECT_EQ(pool.nodes_made(), 10u);
    for (int i = 0; i < 10; i += 2) map.erase(i);
    for (int i = 100; i < 105; ++i) map[i] = i;
    EXPECT_EQ(pool.nodes_made(), 10u);
    map.clear();
    for (int i = 0; i < 12; ++i) map[i] = -i;
    EXPECT_EQ(pool.nodes_made(), 12u);
    EXPECT_EQ(map.size(), 12u);
    EXPECT_EQ(map.at(7), -7);
}
