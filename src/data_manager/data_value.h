#pragma once
// DataValue: one value of a storage dictionary. The kinds are fixed: the scalars and records written
// by the persisted value objects, and the collections that stores keep under fixed keys.
//
// Collections are held by shared pointer: a store reads its map once and changes it in place, and
// the dictionary writes the changed map at the next save. Every map keeps its entries in the order
// in which they were first added, in memory and across a save and a load. The maps themselves are
// core's ordered collections, so the rules can use them without this layer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/ordered_collections.h"
#include "data_manager/serialized_color.h"
#include "data_manager/serialized_date.h"
#include "data_manager/serialized_position.h"
#include "data_manager/serialized_vector2.h"
#include "data_manager/session_data.h"

namespace Packs {

using SessionDataList = std::vector<SessionData>;

// The order of the alternatives is the order of DataKind.
using DataValue =
    std::variant<bool, std::int32_t, float, double, std::string, SerializedColor, SerializedDate,
                 SerializedPosition, SerializedVector2, std::shared_ptr<StringIntMap>,
                 std::shared_ptr<IntBoolMap>, std::shared_ptr<StringBoolMap>, std::shared_ptr<IntStringMap>,
                 std::shared_ptr<IntIntListMap>, std::shared_ptr<IntStringSetMap>,
                 std::shared_ptr<SessionDataList>>;

enum class DataKind {
    Bool = 0,
    Int,
    Float,
    Double,
    String,
    Color,
    Date,
    Position,
    Vector2,
    StringIntMap,
    IntBoolMap,
    StringBoolMap,
    IntStringMap,
    IntIntListMap,
    IntStringSetMap,
    SessionDataList,
};
inline constexpr int kDataKindCount = 16;
static_assert(std::variant_size_v<DataValue> == kDataKindCount);

// The kind's name as written in storage files: "bool", "int", "float", "double", "string", "color",
// "date", "position", "vector2", "map<string,int>", "map<int,bool>", "map<string,bool>",
// "map<int,string>", "map<int,list<int>>", "map<int,set<string>>", "list<SessionData>".
const char* KindName(DataKind kind);
bool KindFromName(std::string_view name, DataKind& kind);

inline DataKind KindOf(const DataValue& value) {
    return static_cast<DataKind>(value.index());
}

// True when T is one of the alternatives of DataValue.
template <typename T, typename V = DataValue>
struct IsDataValueKind;
template <typename T, typename... Ts>
struct IsDataValueKind<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};
template <typename T>
inline constexpr bool kIsDataValueKind = IsDataValueKind<T>::value;

// Deep equality: collections compare by content and entry order, not by pointer. A null
// collection equals an empty one.
bool DataValueEquals(const DataValue& a, const DataValue& b);

// A value of the kind with no content (false, 0, "", a zeroed record, a new empty collection).
DataValue EmptyValueOf(DataKind kind);

}  // namespace Packs
