/*
 * Implements the integer preferences interface over a plain map that tests can also read or fill
 * directly; reading an absent key returns the caller's default and stores nothing.
 */
#pragma once
// Stored integer preferences in memory.

#include <map>
#include <string>

#include "core/i_int_prefs.h"

namespace ModesTests {

class MemoryIntPrefs : public Packs::IIntPrefs {
  public:
    int GetInt(const std::string& key, int defaultValue = 0) override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values;
};

}  // namespace ModesTests
