/*
 * Builds the code-entry dialog and turns its text into a request to open a level. The Open button
 * and the submit keys lead to Submit, which trims the field and hands the code to deps_.open;
 * clipboard text reaches the field through Paste. Answers for the player go through ShowMessage,
 * which keeps message_ and the label in step. Awake must have built the field before Submit or
 * Paste uses it, and key presses are heard between OnEnable and OnDisable.
 */
#include "screens/modes/popup_level_code.h"

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui_kit/text_field.h"

namespace GameComponents {

namespace {

// Cuts blanks at both ends and keeps inner ones. For " AB C\n" begin is 1 and the last non-blank
// is at 4, so the length is 4 - 1 + 1 = 4 and "AB C" comes back.
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const std::size_t begin = s.find_first_not_of(blanks);
    // Empty or all-blank text has no first non-blank; substr would throw if npos were its start.
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

bool IsSubmitKey(const std::string& key) {
    return key == "Return" || key == "Enter" || key == "Keypad Enter";
}

}  // namespace

void PopupLevelCode::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    const Packs::ITextSource& texts = deps_.texts;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, style.dim, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 870});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), style.panelCornerRadius);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -40}, {800, 110},
                            texts.Text(Packs::TextKeys::LevelCodeTitle), 64, style.text);
    Packs::UiBuilder::Label(panel, "Hint", top, {0, -150}, {800, 70},
                            texts.Text(Packs::TextKeys::LevelCodeHint), style.smallSize + 4, style.textMuted);

    // Without a paste callback the field is 760 wide in the middle. With one it is 540 wide around
    // -120, so it runs from -390 to 150, and the 220 wide button around 280 runs from 170 to 390,
    // a gap of 20.
    const bool canPaste = static_cast<bool>(deps_.paste);
    const float fieldWidth = canPaste ? 540 : 760;
    Packs::Node& field =
        Packs::UiBuilder::Rect(panel, "CodeField", top, {canPaste ? -120.0f : 0.0f, -250}, {fieldWidth, 120});
    Packs::UiBuilder::Panel(field, Packs::Color::FromHex(0x0E1118), style.cornerRadius);
    Packs::Text& label = Packs::UiBuilder::Label(field, "Text", {0.5f, 0.5f}, {0, 0}, {fieldWidth - 40, 110},
                                                 "", 60, style.text, Packs::TextAlign::MiddleLeft);
    // Shown while the field is empty, so that a new player sees where the code goes.
    placeholder_ =
        &Packs::UiBuilder::Label(field, "Placeholder", {0.5f, 0.5f}, {0, 0}, {fieldWidth - 40, 110},
                                 texts.Text(Packs::TextKeys::LevelCodePlaceholder), style.smallSize + 4,
                                 style.textMuted, Packs::TextAlign::MiddleLeft);
    field_ = &field.AddComponent<Packs::TextField>(Packs::TextField::Deps{label, kMaxLength});
    if (canPaste) {
        pasteButton_ = &Packs::UiBuilder::MakeButton(panel, "Paste", top, {280, -250}, {220, 120},
                                                     texts.Text(Packs::TextKeys::ButtonPaste), style,
                                                     [this]() { Paste(); });
    }
    messageLabel_ = &Packs::UiBuilder::Label(panel, "Message", top, {0, -385}, {800, 140}, "",
                                             style.smallSize + 4, style.danger);
    messageLabel_->SetWrap(true);
    openButton_ = &Packs::UiBuilder::MakeButton(panel, "Open", top, {0, -540}, {560, 130},
                                                texts.Text(Packs::TextKeys::ButtonOpenLevelCode), style,
                                                [this]() { Submit(); });
    if (auto* image = openButton_->GetNode().GetComponent<Packs::Image>()) image->SetColor(style.accent);
    Packs::UiBuilder::MakeButton(panel, "Close", top, {0, -690}, {560, 130},
                                 texts.Text(Packs::TextKeys::ButtonClose), style, [this]() { Close(); });
    // Editing the code takes the last message away.
    field_->OnValueChanged.Subscribe([this](const std::string& text) {
        placeholder_->GetNode().SetActive(text.empty());
        if (!message_.empty()) ShowMessage("");
    });
}

void PopupLevelCode::OnEnable() {
    Popup::OnEnable();
    // Null counts as Open having the focus, so Return submits. A button remembered from an earlier
    // showing would make the key handler ignore Return.
    focused_ = nullptr;
    submittedThisFrame_ = false;
    if (Packs::Engine* engine = GetEngine()) {
        keys_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string& key) {
            if (key == "Ctrl+V") {
                Paste();
            } else if (IsSubmitKey(key) && (!focused_ || focused_ == openButton_)) {
                // Return opens the code unless the focus ring is on another button (which it presses).
                Submit();
            }
        });
    }
}

void PopupLevelCode::OnDisable() {
    keys_.Reset();
    Popup::OnDisable();
}

void PopupLevelCode::Update(float /*deltaTime*/) {
    submittedThisFrame_ = false;
}

void PopupLevelCode::Submit() {
    if (submittedThisFrame_ || !Showing()) return;
    // Set before the text is checked, so a refused attempt also uses up the frame's one request;
    // Update clears it.
    submittedThisFrame_ = true;
    const std::string code = Trim(field_->GetText());
    if (code.empty()) {
        ShowMessage(deps_.texts.Text(Packs::TextKeys::LevelCodeEmpty));
        return;
    }
    std::string message;
    // open writes its reason into message. A missing callback counts as a refusal, and a refusal
    // without a reason gets the general invalid-code text.
    if (!deps_.open || !deps_.open(code, message)) {
        ShowMessage(message.empty() ? deps_.texts.Text(Packs::TextKeys::LevelCodeInvalid) : message);
        return;
    }
    // Wiped before closing so that an old refusal does not greet the player at the next showing.
    // The field keeps its text.
    ShowMessage("");
    CloseNoAnim();
}

void PopupLevelCode::Paste() {
    if (!deps_.paste) return;
    const std::string text = Trim(deps_.paste());
    // A clipboard with nothing but blanks leaves the typed text as it was.
    if (text.empty()) {
        ShowMessage(deps_.texts.Text(Packs::TextKeys::LevelCodeClipboardEmpty));
        return;
    }
    field_->SetText(text);
}

void PopupLevelCode::ShowRefused(const std::string& code, const std::string& message) {
    // The text goes in before the message: a change of the field's value clears the message, so
    // the other order could wipe it at once.
    if (field_) field_->SetText(code);
    ShowMessage(message);
}

void PopupLevelCode::ShowMessage(const std::string& message) {
    message_ = message;
    if (messageLabel_) messageLabel_->SetText(message);
}

}  // namespace GameComponents
