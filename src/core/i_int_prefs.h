#pragma once
// IIntPrefs: the integer part of the stored preferences, which is all that the play-mode rules read
// and write (first-launch marker, the day's hint gift, the one-time rating ask). IntPrefsOver adapts
// any preferences object with GetInt and SetInt (the engine's or the file-backed Prefs) without
// the rules knowing it.

#include <string>

namespace Packs {

class IIntPrefs {
  public:
    virtual ~IIntPrefs() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
};

template <typename P>
class IntPrefsOver : public IIntPrefs {
  public:
    explicit IntPrefsOver(P& prefs) : prefs_(prefs) {}
    int GetInt(const std::string& key, int defaultValue = 0) override {
        return prefs_.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { prefs_.SetInt(key, value); }

  private:
    P& prefs_;
};

}  // namespace Packs
