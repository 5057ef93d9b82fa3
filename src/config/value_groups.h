#pragma once
// ValueGroups: every typed group of persisted values the game binds at start-up, bound at once
// through their tables (ValueBinder). When any table has a row the scene data lacks, each such row
// is logged once and nothing is bound: the start stops with the whole list.

#include <memory>

namespace GameComponents {

class PersistedValues;
struct EndlessValues;
struct FeelValues;
struct GameValues;
struct LeaderboardValues;
struct MenuValues;
struct ModesValues;
struct ServiceValues;

struct ValueGroups {
    std::unique_ptr<GameValues> game;
    std::unique_ptr<LeaderboardValues> leaderboard;
    std::unique_ptr<ModesValues> modes;
    std::unique_ptr<MenuValues> menu;
    std::unique_ptr<FeelValues> feel;
    std::unique_ptr<ServiceValues> services;
    std::unique_ptr<EndlessValues> endless;

    ValueGroups();
    ~ValueGroups();
    ValueGroups(const ValueGroups&) = delete;
    ValueGroups& operator=(const ValueGroups&) = delete;

    // nullptr when a group lacks a value; every missing "name (kind)" is logged as an error.
    static std::unique_ptr<ValueGroups> Bind(const PersistedValues& values);
};

}  // namespace GameComponents
