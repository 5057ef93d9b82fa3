#pragma once
// FreePlayStart: where free play opens when no level is asked for: the first pack of the first
// free-play group that has packs, at its first board that still has a level without a result (else
// its first board).

namespace GameComponents {

class GameViewInstance;
class PackDataObject;

class FreePlayStart {
  public:
    // Opens that board in the session; false (logged) when no free-play pack is configured.
    static bool Open(GameViewInstance& session, const PackDataObject& freePlay);
};

}  // namespace GameComponents
