/*
 * Builds the dictionary that the codec, storage and tool tests share. Each call makes new
 * collections, so one test cannot change another's input. Those tests look up keys, values and
 * entry order from here, so a change may need new expectations there.
 */
#pragma once
// A dictionary holding one value of every kind, with the awkward cases each kind must survive.

#include <cmath>
#include <limits>

#include "data_manager/data_dict.h"

namespace PackTests {

inline Packs::DataDict SampleDictOfEveryKind() {
    using namespace Packs;
    DataDict d;
    d.SetData("flag", true);
    d.SetData("flagOff", false);
    d.SetData("count", std::int32_t{-7});
    // Both ends of the range would expose a codec that narrows the number or drops its sign.
    d.SetData("countMax", std::numeric_limits<std::int32_t>::max());
    d.SetData("countMin", std::numeric_limits<std::int32_t>::min());
    // 0.1 has no exact binary form, so a text format must write enough digits to recover the same
    // float.
    d.SetData("ratio", 0.1f);
    d.SetData("ratioWhole", 3.0f);  // a float that looks like an int must stay a float
    // JSON has no number for NaN or infinity, so the text form has to mark them in another way.
    d.SetData("ratioNaN", std::numeric_limits<float>::quiet_NaN());
    d.SetData("ratioInf", -std::numeric_limits<float>::infinity());
    d.SetData("money", 1000002.5);
    // Far below the smallest float: a detour through float would turn it into 0.
    d.SetData("moneyTiny", 1e-300);
    d.SetData("name", std::string("Ünïcode \"quoted\" \\ back\nline"));
    d.SetData("empty", std::string());
    d.SetData("tint", SerializedColor(1.0f, 0.5f, 0.25f, 0.0f));
    d.SetData("when", SerializedDate(2024, 3, 1, 10, 15, 30));
    d.SetData("where", SerializedPosition(1.5f, -2.0f, 0.0f));
    d.SetData("size", SerializedVector2(1080.0f, 1920.0f));

    // The values are the lengths of the ids: "9" gives 1 and "100" gives 3.
    auto scores = std::make_shared<StringIntMap>();
    // Insertion order that is neither sorted nor hash order.
    for (const char* id : {"9", "10", "1", "100", "55", "2"})
        (*scores)[id] = static_cast<int>(std::string(id).size());
    d.SetData("ScoreDictionary", scores);

    auto packs = std::make_shared<IntBoolMap>();
    (*packs)[30] = true;
    (*packs)[-1] = false;
    (*packs)[2] = true;
    d.SetData("CompletePackDictionary", packs);

    auto boards = std::make_shared<StringBoolMap>();
    (*boards)["123"] = true;
    (*boards)["45"] = false;
    d.SetData("BoardLevelDictionaryKey", boards);

    auto playing = std::make_shared<IntStringMap>();
    (*playing)[7] = "7-12";
    (*playing)[1] = "";
    // The empty string under key 1 is a stored value and must not vanish like a missing entry.
    d.SetData("LevelIdPlayingOfPackDictKey", playing);

    auto picks = std::make_shared<IntIntListMap>();
    (*picks)[738885] = {5, 3, 9};
    (*picks)[738886] = {};
    // 738886 maps to an empty list, so the key must survive without elements, and 5, 3, 9 must
    // stay unsorted.
    d.SetData("DailyPuzzle", picks);

    auto won = std::make_shared<IntStringSetMap>();
    (*won)[738885] = StringSet{"b", "a", "c"};
    (*won)[738886] = StringSet{};
    d.SetData("DailyPuzzleWon", won);

    auto sessions = std::make_shared<SessionDataList>();
    sessions->push_back({DateTime::From(2024, 5, 6, 21, 30, 5), 754.25});
    // Earlier than the session before it, so sorting by time would be noticed.
    sessions->push_back({DateTime::From(2023, 12, 31, 23, 59, 59), 0.0});
    d.SetData("Sessions", sessions);
    return d;
}

}  // namespace PackTests
