/*
 * Turns the saved award text into titles and points, then sums them or shows them as lines. Both
 * the sum and the display go through Parse on the current saved value, so they agree on which
 * awards count. Display lines are created on demand, kept in pool_ and reused by later calls.
 */
#include "leaderboard/view_item_score_earn.h"

#include <cctype>

#include "engine/node.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {
namespace {

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    // Running one step past the end emits the final piece. Empty pieces are kept, so "|a:_5" split
    // at '|' gives "" and "a:_5", and empty text gives one empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return parts;
}

// Drops plus signs, trims whitespace and accepts an optional leading minus: " +50 " reads as 50.
// On false, out is left untouched.
bool ReadPoints(std::string text, int& out) {
    std::string digits;
    for (char c : text)
        if (c != '+') digits += c;
    std::size_t b = 0, e = digits.size();
    while (b < e && std::isspace(static_cast<unsigned char>(digits[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(digits[e - 1]))) --e;
    digits = digits.substr(b, e - b);
    // At most nine characters, sign included, keeps the value within 999999999, so std::stoi below
    // cannot go out of range.
    if (digits.empty() || digits.size() > 9) return false;
    std::size_t i = digits[0] == '-' ? 1 : 0;
    if (i == digits.size()) return false;
    for (; i < digits.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
    out = std::stoi(digits);
    return true;
}

}  // namespace

std::vector<ViewItemScoreEarn::Award> ViewItemScoreEarn::Parse(const std::string& list) {
    std::vector<Award> awards;
    for (const std::string& part : Split(list, '|')) {
        if (part.find('_') == std::string::npos) continue;
        const auto pieces = Split(part, '_');
        int points = 0;
        // A bad part is skipped without rejecting the rest: "a_5|b_x|c_1_2" yields only a with 5.
        if (pieces.size() != 2 || !ReadPoints(pieces[1], points)) continue;
        awards.push_back({pieces[0], points});
    }
    return awards;
}

int ViewItemScoreEarn::ScoreEarnInThisLevel() const {
    int sum = 0;
    for (const Award& a : Parse(stepEarnScoreGame.Value())) sum += a.points;
    return sum;
}

void ViewItemScoreEarn::ShowStepScoreEarn(std::function<void(int, bool)> progress) {
    txtCompletedLevelMoves.GetNode().SetActive(false);
    // Hiding the whole pool first keeps surplus lines out of sight when this list is shorter than
    // the previous one.
    for (ItemScoreEarn* line : pool_) line->GetNode().SetActive(false);
    titleList.clear();
    scoreList.clear();
    Height = 0;
    const auto awards = Parse(stepEarnScoreGame.Value());
    for (const Award& a : awards) {
        titleList.push_back(a.title);
        scoreList.push_back("+" + std::to_string(a.points));
    }
    // An empty list shows the fallback text at the height of one line and returns without calling
    // progress.
    if (awards.empty()) {
        txtCompletedLevelMoves.GetNode().SetActive(true);
        Height = ItemScoreEarn::kHeight;
        return;
    }
    for (std::size_t i = 0; i < awards.size(); ++i) {
        // The pool grows by one line at a time, so index i exists after this block. A line's
        // position depends only on its index, so reused lines need no moving.
        if (i == pool_.size()) {
            Packs::Node& line = Packs::UiBuilder::Rect(containerTF, "Award" + std::to_string(i), {0.5f, 1},
                                                       {0, -static_cast<float>(i) * ItemScoreEarn::kHeight},
                                                       {900, ItemScoreEarn::kHeight});
            auto& title =
                Packs::UiBuilder::Label(line, "Title", {0, 0.5f}, {0, 0}, {700, ItemScoreEarn::kHeight}, "",
                                        46, Packs::Color::White(), Packs::TextAlign::MiddleRight);
            auto& points =
                Packs::UiBuilder::Label(line, "Points", {1, 0.5f}, {0, 0}, {200, ItemScoreEarn::kHeight}, "",
                                        50, Packs::Color::FromHex(0x61FF00), Packs::TextAlign::MiddleLeft);
            pool_.push_back(&line.AddComponent<ItemScoreEarn>(title, points));
        }
        ItemScoreEarn* line = pool_[i];
        line->Setup(titleList[i], scoreList[i]);
        Height += line->Height();
        const bool last = i + 1 == awards.size();
        // The first argument staggers the lines: 0.4, 1.15, 1.9 for the first three. progress and
        // last are captured by value because the callback may outlive this call.
        line->Show(0.75f * static_cast<float>(i) + 0.4f, [progress, last](int points) {
            if (progress) progress(points, last);
        });
    }
}

}  // namespace GameComponents
