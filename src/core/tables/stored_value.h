#pragma once
// A variable's value in the run-time table: the typed text the user sees,
// and what reading it as an integer gave. A loop reads the same variables
// on every pass, and reading their digits again on every read was a tenth
// of a loop's time. Every write goes through here, so the reading kept can
// never belong to an older text.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "../text/bytes.h"
#include "../text/codec.h"
#include "../text/integer_text.h"

namespace kyps {

class StoredValue {
 public:
  StoredValue() = default;
  // Rows are built from texts of every kind.
  StoredValue(Text text) : text_(std::move(text)) {}   // NOLINT
  StoredValue(std::string_view text) : text_(text) {}  // NOLINT
  StoredValue(const char* text) : text_(text) {}       // NOLINT

  StoredValue& operator=(std::string_view text)
  {
    write(text);
    reading_ = Reading::Unread;
    digits_ = false;
    return *this;
  }
  StoredValue& operator=(const Text& text) { return *this = std::string_view(text); }
  StoredValue& operator=(const char* text) { return *this = std::string_view(text); }
  // The writer made the text from this integer, so nobody reads it again.
  void assignInteger(std::string_view text, std::int64_t value)
  {
    write(text);
    reading_ = Reading::Integer;
    integer_ = value;
    digits_ = true;
  }
  // The integer alone; its decimal text is the value's text.
  void assignInteger(std::int64_t value)
  {
    textLater_ = true;
    reading_ = Reading::Integer;
    integer_ = value;
    digits_ = true;
  }

  // No value; the text keeps its storage for the next one.
  void clear()
  {
    text_.clear();
    reading_ = Reading::Unread;
    textLater_ = false;
    digits_ = false;
  }

  const Text& text() const
  {
    if (textLater_) writeLater();
    return text_;
  }
  operator const Text&() const { return text(); }       // NOLINT: read wherever a text is
  operator std::string_view() const { return text(); }  // NOLINT
  bool empty() const { return !textLater_ && text_.empty(); }
  friend bool operator==(const StoredValue& a, std::string_view b) { return std::string_view(a.text()) == b; }

  // The integer reading, once made (see StoredInteger).
  enum class Reading : std::uint8_t { Unread, Integer, NotInteger };
  Reading reading() const { return reading_; }
  std::int64_t integer() const { return integer_; }
  // The integer whose decimal digits the text is, when a writer gave it as
  // one: a copy then goes to the histories and the trace as the number. A
  // text that merely reads as an integer ("007") gives false.
  bool integerText(std::int64_t& out) const
  {
    out = integer_;
    return digits_;
  }
  // The integer whose text the value is, while that text has not been
  // written out: whoever needs only the number spares writing it.
  bool unwrittenInteger(std::int64_t& out) const
  {
    out = integer_;
    return textLater_;
  }
  void keepReading(std::optional<std::int64_t> value) const
  {
    reading_ = value ? Reading::Integer : Reading::NotInteger;
    integer_ = value.value_or(0);
  }

 private:
  void writeLater() const
  {
    text_.assign(IntegerText(integer_).view());
    textLater_ = false;
  }
  void write(std::string_view text)
  {
    textLater_ = false;  // a text given in its place is never a part of the one not yet written
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    const auto own = reinterpret_cast<std::uintptr_t>(text_.data());
    if (at >= own && at <= own + text_.size())
      text_.assign(text.data(), text.size());  // a part of the value itself
    else
      CopyBytes(text_, text);
  }

  mutable Text text_;
  mutable std::int64_t integer_ = 0;
  mutable Reading reading_ = Reading::Unread;
  mutable bool textLater_ = false;  // text_ is stale: integer_'s text is the value
  bool digits_ = false;             // the text is integer_'s decimal digits
};

}  // namespace kyps
