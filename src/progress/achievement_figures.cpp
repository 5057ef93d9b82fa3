/*
 * Works out texts, progress and marks from the level results and counts passed in; apart from a
 * running PackTally nothing is kept between calls. Plain and perfect wins are counted apart and
 * added together for progress. Texts are filled in through "{}" placeholders, either with one
 * repeated value or with three numbers in a fixed order.
 */
#include "progress/achievement_figures.h"

#include "core/log.h"
#include "progress/level_score_store.h"

namespace GameComponents {

namespace {

// Blanks inside the text stay; a text of blanks alone gives "".
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// Gives one more piece than there are separators, empty ones included: "a{}" gives "a" and "". The
// separator must not be empty, or the search would never move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace

// Adds to the totals already held, so each pack must be delivered once; a repeated pack would be
// counted again.
void AchievementFigures::PackTally::Add(const std::vector<LevelData>& packLevels, LevelScoreStore& scores) {
    for (const auto& level : packLevels) {
        ++levels;
        const PassedEnum r = scores.GetLevelScore(level.id);
        if (r == PassedEnum::Passed) ++passed;
        if (r == PassedEnum::PassedPerfect) ++perfect;
    }
}

float AchievementFigures::PackTally::Progress() const {
    // Add() keeps a perfect win out of `passed`, so the sum counts a won level once: 3 passed and
    // 2 perfect out of 10 give 0.5.
    return levels > 0 ? static_cast<float>(passed + perfect) / static_cast<float>(levels) : 0.0f;
}

std::string AchievementFigures::FillBraces(const std::string& format, const std::string& value) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const auto at = format.find("{}", start);
        if (at == std::string::npos) return out + format.substr(start);
        out += format.substr(start, at - start) + value;
        // The search goes on in the format, not in the output, so a "{}" inside the value is left
        // as it is.
        start = at + 2;
    }
}

AchievementFigures::Item AchievementFigures::ForItem(const AchievementPackStore& store,
                                                     LevelScoreStore& scores, int winCount,
                                                     int winCountPerfect,
                                                     const std::string& descTxtDataFormat,
                                                     const std::string& txtPackFormat) {
    Item item;
    if (store.achievementType == AchievementType::WinCount) {
        item.title = store.Title();
        item.desc = store.desc;
        // The goal decides which count applies: with 20 wins, 7 of them perfect, a goal of 10
        // perfect wins stands at 0.7.
        const int n = store.askWinCountPerfect ? winCountPerfect : winCount;
        // A goal of no wins at all is reached from the start.
        item.progress =
            store.winCountAsk > 0 ? static_cast<float>(n) / static_cast<float>(store.winCountAsk) : 1.0f;
        // The conditional picks which of the two marks is set; the other stays false.
        if (item.progress >= 1) (store.askWinCountPerfect ? item.perfectMark : item.passedMark) = true;
        return item;
    }

    item.title = store.Title();
    // Three packs give "Title (3 packs)" when the localised word is "packs"; a single pack shows
    // the bare title.
    if (store.Packs().size() > 1)
        item.title += " (" + std::to_string(store.Packs().size()) + " " + Trim(txtPackFormat) + ")";
    item.desc = FillBraces(descTxtDataFormat, store.Title());

    int entries = 0, a = 0, b = 0;
    for (LevelDataObject* pack : store.Packs()) {
        if (!pack) continue;
        for (const LevelDataInfo& info : pack->AllLevelInfoData()) {
            ++entries;
            const PassedEnum r = scores.GetLevelScore(info.id);
            if (r == PassedEnum::Passed) ++a;
            if (r == PassedEnum::PassedPerfect) ++b;
        }
    }
    // Must come before the figures below: with no entries the division would be by zero, and both
    // comparisons would read 0 == 0 and set both marks.
    if (entries == 0) {
        // No levels to win (an empty or unreadable pack): nothing to show as done.
        Packs::Log::Warning("Achievement Has No Levels: {0}", store.id);
        return item;
    }
    item.progress = static_cast<float>(a + b) / static_cast<float>(entries);
    item.perfectMark = b == entries;
    item.passedMark = a == entries;
    return item;
}

// The total spans all groups: 3 complete with groups of 5 and 7 packs gives "3/12".
std::string AchievementFigures::HeaderText(int countCompletePacks, const PackDataObject& freePacks) {
    std::size_t total = 0;
    for (const auto& group : freePacks.GetPackGroups()) total += group.packs.size();
    return std::to_string(countCompletePacks) + "/" + std::to_string(total);
}

// "Now {}, best {}, done {} days" with 2, 5 and 9 splits into four pieces and gives "Now 2, best
// 5, done 9 days". With just two "{}", the completed count goes at the very end.
std::string AchievementFigures::DailyStreakText(const std::string& descTxtFormat, int currentStreak,
                                                int longestStreak, int dayCompleted) {
    const auto pieces = Split(descTxtFormat, "{}");
    if (pieces.size() <= 2) return "";
    std::string text = pieces[0] + std::to_string(currentStreak) + pieces[1] + std::to_string(longestStreak) +
                       pieces[2] + std::to_string(dayCompleted);
    // The text after a third "{}" follows the completed count; further "{}" stay as they are.
    for (std::size_t i = 3; i < pieces.size(); ++i) text += (i > 3 ? "{}" : "") + pieces[i];
    return text;
}

}  // namespace GameComponents
