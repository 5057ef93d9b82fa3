#include "ui_kit/text_field.h"

#include "engine/engine.h"

namespace Packs {
namespace {

// Length of the valid UTF-8 sequence at `at`, or 0 when it is not one (overlong forms, surrogates
// and code points past U+10FFFF are not). `cp` gets the code point.
std::size_t Sequence(const std::string& s, std::size_t at, char32_t& cp) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(at);
    std::size_t n = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(at + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(at + i) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::string TextField::Clean(const std::string& utf8, std::size_t maxLength) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size() && count < maxLength;) {
        char32_t cp = 0;
        const std::size_t n = Sequence(utf8, at, cp);
        if (n == 0) {
            ++at;
            continue;
        }
        if (!IsControl(cp)) {
            out.append(utf8, at, n);
            ++count;
        }
        at += n;
    }
    return out;
}

std::size_t TextField::Length(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

void TextField::SetText(const std::string& text) {
    text_ = Clean(text, deps_.maxLength);
    Changed();
}

void TextField::Changed() {
    deps_.label.SetText(text_);
    OnValueChanged.Raise(text_);
}

void TextField::OnEnable() {
    Engine* engine = GetEngine();
    if (!engine) return;
    textSub_ = engine->GetInput().OnTextInput.Scoped([this](const std::string& typed) {
        if (!focused_) return;
        const std::size_t room = deps_.maxLength - std::min(deps_.maxLength, Length(text_));
        const std::string add = Clean(typed, room);
        if (add.empty()) return;
        text_ += add;
        Changed();
    });
    keySub_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string& key) {
        if (!focused_ || key != "Backspace" || text_.empty()) return;
        std::size_t at = text_.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) --at;
        text_.erase(at);
        Changed();
    });
}

void TextField::OnDisable() {
    textSub_ = {};
    keySub_ = {};
}

}  // namespace Packs
