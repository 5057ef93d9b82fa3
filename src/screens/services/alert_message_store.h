#pragma once
// AlertMessageStore: what the alert screen shows next. Whoever opens the alert sets the title and
// message first (a plain string or a localised text); without a title the default title shows.

#include <string>

#include "core/i_text_source.h"

namespace GameComponents {

class AlertMessageStore {
  public:
    std::string titleDefault;

    void setTitle(const std::string& value) { title_ = value; }
    void setTitle(const Packs::ITextSource& texts, Packs::TextKey key) { title_ = texts.Text(key); }
    void setMessage(const std::string& value) { message_ = value; }
    void setMessage(const Packs::ITextSource& texts, Packs::TextKey key) { message_ = texts.Text(key); }
    void setSubMessage(const std::string& value) { subMessage_ = value; }
    void setSubMessage(const Packs::ITextSource& texts, Packs::TextKey key) { subMessage_ = texts.Text(key); }

    const std::string& Title() const { return title_.empty() ? titleDefault : title_; }
    const std::string& Message() const { return message_; }
    const std::string& SubMessage() const { return subMessage_; }

  private:
    std::string title_;
    std::string message_;
    std::string subMessage_;
};

}  // namespace GameComponents
