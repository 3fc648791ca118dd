#pragma once
// The trace of a run: one record per executed step that changed something,
// for the execution review. A busy loop adds millions of records, so they
// are packed: the texts of every record share large blocks, the module's
// name and kind are kept once.
#include <cstdint>
#include <memory>
#include <vector>

#include "../large_block.h"
#include "../text/bytes.h"
#include "../text/codec.h"

namespace kyps {

// One record as the review reads it.
struct TptSym {
  int line = 0;          // 1-based source line of the step
  Text moduleName;       // the module in which the step ran (for "°": the one returned to)
  Text moduleKind;       // "ΠΡΟΓΡΑΜΜΑ", "ΔΙΑΔΙΚΑΣΙΑ" or "ΣΥΝΑΡΤΗΣΗ"
  Text name;             // a designator, or "―" entry, "°" return, "²" test, "±" output
  Text value;            // the value stored or tested, the text written, "<br>" for a line end
  bool binding = false;  // a parameter bound at a call or copied back at a return
};

class TraceLog {
 public:
  // The number that stands for a module in append(); the same pair always
  // gets the same number.
  int moduleNumber(std::string_view name, std::string_view kind);

  // Records past the limits are not kept: an endless loop must not fill the
  // memory, and the review shows the first steps and says that it was cut.
  // The limits hold every exercise-sized program whole.
  static constexpr size_t kMaxRecords = 1'000'000;
  static constexpr size_t kMaxTextBytes = size_t{32} << 20;

  void append(int line, int module, std::string_view name, std::string_view value, bool binding = false)
  {
    if (refusedAll()) return;
    const auto length = static_cast<std::uint32_t>(value.size());
    if (value.size() >= kIntegerValue || !put(line, module, name, value, length, binding))
      appendInNewRoom(line, module, name, value, length, binding);
  }
  // A record whose value is an integer's decimal text: the number is kept,
  // packed straight into the texts, and written out when the record is read.
  void appendInteger(int line, int module, std::string_view name, std::int64_t value, bool binding = false)
  {
    if (!hasRoom(name, kMaxPackedInteger, module)) return appendIntegerInNewRoom(line, module, name, value, binding);
    PutBytes(text_, name);
    const size_t packed = packInteger(value, text_ + name.size());
    record(line, module, name.size(), packed, kIntegerValue | static_cast<std::uint32_t>(packed), binding);
  }
  bool cut() const { return cut_; }  // a record was refused by the limits

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  TptSym operator[](size_t i) const;
  void clear();

 private:
  // Sixteen bytes a record: a million of them are written, and the memory
  // first touched is most of what recording costs.
  struct Packed {
    std::uint32_t place;  // block * kBlocksPlace + offset: where the name and then the value stand
    std::uint32_t valueLength;  // with kIntegerValue: the value is an integer packed in that many bytes
    std::int32_t line;
    std::uint16_t nameLength;
    std::uint16_t moduleAndBinding;  // module number * 2 + binding
  };
  // Once full, a long run's every step ends here.
  bool refusedAll()
  {
    if (count_ < kMaxRecords) return false;
    cut_ = true;
    return true;
  }
  // A record in the room the current block and chunk have left; false,
  // with nothing written, when it does not fit there.
  bool put(int line, int module, std::string_view name, std::string_view value, std::uint32_t valueLength,
           bool binding)
  {
    if (!hasRoom(name, value.size(), module)) return false;
    PutBytes(text_, name);
    PutBytes(text_ + name.size(), value);
    record(line, module, name.size(), value.size(), valueLength, binding);
    return true;
  }
  // Room for a record whose texts are the name and valueBytes more, and
  // fields that hold its name's length and its module.
  bool hasRoom(std::string_view name, size_t valueBytes, int module) const
  {
    return record_ != recordEnd_ && name.size() + valueBytes <= static_cast<size_t>(textEnd_ - text_) &&
           name.size() <= UINT16_MAX && static_cast<unsigned>(module) < UINT16_MAX / 2;
  }
  // The record of the texts just written at text_.
  void record(int line, int module, size_t nameBytes, size_t valueBytes, std::uint32_t valueLength, bool binding)
  {
    *record_++ = {placeBase_ + static_cast<std::uint32_t>(text_ - blockStart_), valueLength, line,
                  static_cast<std::uint16_t>(nameBytes),
                  static_cast<std::uint16_t>(static_cast<unsigned>(module) * 2 + (binding ? 1 : 0))};
    text_ += nameBytes + valueBytes;
    ++count_;
  }
  // The same after making a new block or chunk, or refusing the record.
  void appendInNewRoom(int line, int module, std::string_view name, std::string_view value,
                       std::uint32_t valueLength, bool binding);
  void appendIntegerInNewRoom(int line, int module, std::string_view name, std::int64_t value, bool binding);

  // An integer in as few bytes as its size needs: zigzag (small negatives
  // small too), then seven bits a byte, the last byte's high bit clear. A
  // loop's values take one to three bytes instead of eight.
  static constexpr size_t kMaxPackedInteger = 10;
  static size_t packInteger(std::int64_t value, char* out)
  {
    auto n = (static_cast<std::uint64_t>(value) << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0);
    size_t k = 0;
    for (; n >= 0x80; n >>= 7) out[k++] = static_cast<char>(n | 0x80);
    out[k++] = static_cast<char>(n);
    return k;
  }

  // A block's offsets take the low 25 bits of a place (the texts never
  // exceed kMaxTextBytes); a record that does not fit the fields is refused.
  static constexpr size_t kBlocksPlace = size_t{1} << 25;
  static constexpr std::uint32_t kIntegerValue = std::uint32_t{1} << 31;
  static_assert(kMaxTextBytes < kIntegerValue);
  static constexpr size_t kMaxBlocks = (size_t{1} << 32) / kBlocksPlace;
  static_assert(kMaxTextBytes <= kBlocksPlace);
  static constexpr size_t kRecordsPerChunk = kLargeBlockBytes / sizeof(Packed);
  static constexpr size_t kBlockBytes = kLargeBlockBytes;

  std::vector<LargeBlock<Packed>> chunks_;
  // The texts, in blocks that never move once made.
  std::vector<LargeBlock<char>> blocks_;
  size_t count_ = 0;
  bool cut_ = false;
  // Where the next record and its texts go, and how far each may go: the
  // end of the current chunk and block, or the limits if they come first.
  Packed* record_ = nullptr;
  Packed* recordEnd_ = nullptr;
  char* blockStart_ = nullptr;
  char* text_ = nullptr;
  char* textEnd_ = nullptr;
  std::uint32_t placeBase_ = 0;  // the current block's number * kBlocksPlace
  size_t textBytesBefore_ = 0;   // the texts of the blocks before the current one
  std::vector<std::pair<Text, Text>> modules_;
};

}  // namespace kyps
