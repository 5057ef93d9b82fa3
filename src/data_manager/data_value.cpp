/*
 * Names the kinds, compares values and makes empty ones. These functions lean on the variant index
 * and DataKind having the same order, and on a null collection meaning the same as an empty one.
 * Comparison follows iteration order throughout, so two maps with equal pairs in a different order
 * are not equal.
 */
#include "data_manager/data_value.h"

#include <array>
#include <cmath>

namespace Packs {

namespace {
// Indexed by DataKind, so the order must match the enumeration. The names are also written into
// storage files: changing one makes files that use the old name unreadable.
constexpr std::array<const char*, kDataKindCount> kKindNames = {
    "bool",
    "int",
    "float",
    "double",
    "string",
    "color",
    "date",
    "position",
    "vector2",
    "map<string,int>",
    "map<int,bool>",
    "map<string,bool>",
    "map<int,string>",
    "map<int,list<int>>",
    "map<int,set<string>>",
    "list<SessionData>",
};

// Floats compare bitwise-equal for NaN so that a stored NaN reads back "unchanged".
template <typename F>
bool SameFloat(F a, F b) {
    // NaN is unequal to itself under ==, so without the second test a value holding NaN would
    // differ from its own copy. 0.0 and -0.0 count as equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <typename M>
bool SameMap(const std::shared_ptr<M>& a, const std::shared_ptr<M>& b) {
    // A shared empty map stands in for null on either side, so null equals empty and neither
    // pointer is dereferenced unchecked.
    static const M empty;
    const M& ma = a ? *a : empty;
    const M& mb = b ? *b : empty;
    // With equal sizes, testing ia against the end is enough to keep ib in range too.
    if (ma.size() != mb.size()) return false;
    auto ib = mb.begin();
    for (auto ia = ma.begin(); ia != ma.end(); ++ia, ++ib) {
        if (!(*ia == *ib)) return false;
    }
    return true;
}
}  // namespace

const char* KindName(DataKind kind) {
    auto i = static_cast<std::size_t>(kind);
    // A value outside the enumeration gives "unknown", which KindFromName does not accept.
    return i < kKindNames.size() ? kKindNames[i] : "unknown";
}

// Needs an exact match, including case and spacing. On failure kind is left untouched, so the
// result must be checked before kind is used.
bool KindFromName(std::string_view name, DataKind& kind) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (name == kKindNames[i]) {
            kind = static_cast<DataKind>(i);
            return true;
        }
    }
    return false;
}

bool DataValueEquals(const DataValue& a, const DataValue& b) {
    // Different kinds are never equal, even int 1 and float 1. This also guarantees that the
    // std::get below finds the type it asks for.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& va) -> bool {
            using T = std::decay_t<decltype(va)>;
            const T& vb = std::get<T>(b);
            // Branch order matters: the types that hold floats, and the two collections compared
            // by hand, must be caught before the general branches, which would use plain == on
            // their contents.
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return SameFloat(va, vb);
            } else if constexpr (std::is_same_v<T, SerializedColor>) {
                return SameFloat(va.r, vb.r) && SameFloat(va.g, vb.g) && SameFloat(va.b, vb.b) &&
                       SameFloat(va.a, vb.a);
            } else if constexpr (std::is_same_v<T, SerializedPosition>) {
                return SameFloat(va.x, vb.x) && SameFloat(va.y, vb.y) && SameFloat(va.z, vb.z);
            } else if constexpr (std::is_same_v<T, SerializedVector2>) {
                return SameFloat(va.x, vb.x) && SameFloat(va.y, vb.y);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<SessionDataList>>) {
                static const SessionDataList empty;
                const auto& la = va ? *va : empty;
                const auto& lb = vb ? *vb : empty;
                if (la.size() != lb.size()) return false;
                for (std::size_t i = 0; i < la.size(); ++i) {
                    if (la[i].time != lb[i].time || !SameFloat(la[i].length, lb[i].length)) return false;
                }
                return true;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<IntStringSetMap>>) {
                static const IntStringSetMap empty;
                const auto& ma = va ? *va : empty;
                const auto& mb = vb ? *vb : empty;
                if (ma.size() != mb.size()) return false;
                auto ib = mb.begin();
                for (auto ia = ma.begin(); ia != ma.end(); ++ia, ++ib) {
                    // The sizes must match first, because this form of std::equal takes no end for
                    // the second range and would read past a shorter set.
                    if (ia->first != ib->first || ia->second.size() != ib->second.size()) return false;
                    if (!std::equal(ia->second.begin(), ia->second.end(), ib->second.begin())) return false;
                }
                return true;
            } else if constexpr (requires { typename T::element_type; }) {
                return SameMap(va, vb);
            } else {
                return va == vb;
            }
        },
        a);
}

// Gives zero, empty text, a default record or a new empty collection. Each call allocates its own
// collection, so two callers never share one.
DataValue EmptyValueOf(DataKind kind) {
    switch (kind) {
        case DataKind::Bool:
            return false;
        case DataKind::Int:
            return std::int32_t{0};
        case DataKind::Float:
            return 0.0f;
        case DataKind::Double:
            return 0.0;
        case DataKind::String:
            return std::string();
        case DataKind::Color:
            return SerializedColor();
        case DataKind::Date:
            return SerializedDate();
        case DataKind::Position:
            return SerializedPosition();
        case DataKind::Vector2:
            return SerializedVector2();
        case DataKind::StringIntMap:
            return std::make_shared<StringIntMap>();
        case DataKind::IntBoolMap:
            return std::make_shared<IntBoolMap>();
        case DataKind::StringBoolMap:
            return std::make_shared<StringBoolMap>();
        case DataKind::IntStringMap:
            return std::make_shared<IntStringMap>();
        case DataKind::IntIntListMap:
            return std::make_shared<IntIntListMap>();
        case DataKind::IntStringSetMap:
            return std::make_shared<IntStringSetMap>();
        case DataKind::SessionDataList:
            return std::make_shared<SessionDataList>();
    }
    // Only a kind outside the enumeration gets here; the result is then a bool.
    return false;
}

}  // namespace Packs
