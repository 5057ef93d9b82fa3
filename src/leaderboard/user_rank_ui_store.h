/*
 * Gives leaderboard rows their colours and flag images from one shared place. The colours are
 * public and read at each call, so a change shows up the next time a row asks, while flag lookups
 * are passed on to the flag store.
 */
#pragma once
// UserRankUiStore: the colours of ranks and names on the leaderboard rows, and the country flags.

#include <string>

#include "core/color.h"
#include "leaderboard/country_flag_store.h"

namespace GameComponents {

class UserRankUiStore {
  public:
    explicit UserRankUiStore(const CountryFlagStore& countryFlagStore)
        : countryFlagStore_(countryFlagStore) {}

    Packs::Color colorNo1 = Packs::Color::FromHex(0xFFC83D);
    Packs::Color colorNo2 = Packs::Color::FromHex(0xC9D3DD);
    Packs::Color colorNo3 = Packs::Color::FromHex(0xD98A4E);
    Packs::Color colorNoDefault = Packs::Color::White();
    Packs::Color colorMyName = Packs::Color::FromHex(0x7CFF6B);
    Packs::Color colorMyNameDefault = Packs::Color::White();

    Packs::Color ColorNoRank(int rank) const;
    Packs::Color ColorMyNameText(bool isMe) const { return isMe ? colorMyName : colorMyNameDefault; }
    std::string CountryFlag(const std::string& countryCode) const {
        return countryFlagStore_.FlagImage(countryCode);
    }

  private:
    // Held by reference, so the flag store must outlive this object.
    const CountryFlagStore& countryFlagStore_;
};

}  // namespace GameComponents
