#pragma once
// Ordered collections: maps and sets that keep their entries in the order in which they were first
// added, and the named collections that the game keeps in its storages under fixed keys (level
// results, best moves, streak picks, pack flags).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace Packs {

template <typename K, typename V>
using OrderedMap = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, std::allocator<std::pair<K, V>>,
                                    std::vector<std::pair<K, V>>>;
template <typename K>
using OrderedSet = tsl::ordered_set<K, std::hash<K>, std::equal_to<K>, std::allocator<K>, std::vector<K>>;

using StringIntMap = OrderedMap<std::string, int>;
using IntBoolMap = OrderedMap<int, bool>;
using StringBoolMap = OrderedMap<std::string, bool>;
using IntStringMap = OrderedMap<int, std::string>;
using IntIntListMap = OrderedMap<int, std::vector<int>>;
using StringSet = OrderedSet<std::string>;
using IntStringSetMap = OrderedMap<int, StringSet>;

}  // namespace Packs
