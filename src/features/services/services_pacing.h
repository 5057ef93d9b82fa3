#pragma once
// ServicesPacing: when the services' cards and notices come, decided on values only. The banner
// shows once the player has won the games the interstitials wait for; after a won level the next
// level opened brings the interstitial (once); the notices of a save that failed and of a service
// that cannot be reached show once a run each; the automatic interstitial's timer stands while a
// card or its countdown is on screen. ServicesWiring asks it and shows what it allows.

namespace GameComponents {

class ServicesPacing {
  public:
    // Whether the banner is due after this many won games.
    static bool BannerDue(int winCount);
    // Whether the automatic interstitial's timer runs this frame.
    static bool AutoShowRuns(bool cardOpen, bool countdownShown) { return !cardOpen && !countdownShown; }

    // A level was won: the next level opened brings the interstitial.
    void LevelWon() { wonBeforeNextLevel_ = true; }
    // A level was opened: true when it is the first since a win (the interstitial's moment).
    bool InterstitialDue();
    // The progress could not be saved: true the first time of the run (the notice shows once).
    bool FirstSaveFailure() { return First(saveFailShown_); }
    // The configuration service could not be reached: true the first time of the run.
    bool FirstConnectionFailure() { return First(connectionFailShown_); }

  private:
    static bool First(bool& shown);

    bool wonBeforeNextLevel_ = false;
    bool saveFailShown_ = false;
    bool connectionFailShown_ = false;
};

}  // namespace GameComponents
