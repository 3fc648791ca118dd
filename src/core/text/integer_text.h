#pragma once
#include <cstdint>
#include <string_view>

namespace kyps {

// An integer's text in decimal, "-305", made without a string: a loop
// makes one for nearly every value it stores.
class IntegerText {
 public:
  explicit IntegerText(std::int64_t value);
  std::string_view view() const { return {digits_ + begin_, sizeof digits_ - begin_}; }

 private:
  char digits_[20];  // INT64_MIN's 19 digits and its sign
  std::uint8_t begin_;  // where the text starts; an offset, so that a copy stays whole
};

// Whether a text is written as IntegerText writes an integer: a "-" alone
// as its sign, no leading zero, no "-0". Whether it is in range is the
// reader's to say.
bool IsIntegerTextShape(std::string_view text);

}  // namespace kyps
