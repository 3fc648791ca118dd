#pragma once
// The trace of a run: one record per executed step that changed something,
// for the execution review. A busy loop adds millions of records, so they
// are packed: the texts of every record share large blocks, the module's
// name and kind are kept once.
#include <cstdint>
#include <memory>
#include <vector>

#include "../large_block.h"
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

  void append(int line, int module, std::string_view name, std::string_view value, bool binding = false);
  // A record whose value is an integer's decimal text: the number is kept
  // and written out when the record is read.
  void appendInteger(int line, int module, std::string_view name, std::int64_t value, bool binding = false);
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
  // A block's offsets take the low 25 bits of a place (the texts never
  // exceed kMaxTextBytes); a record that does not fit the fields is refused.
  static constexpr size_t kBlocksPlace = size_t{1} << 25;
  static constexpr std::uint32_t kIntegerValue = std::uint32_t{1} << 31;
  static_assert(kMaxTextBytes < kIntegerValue);
  // Where a record's texts go, `bytes` of them; nothing when the limits refuse it.
  char* room(int module, size_t nameLength, size_t bytes);
  void record(int line, int module, size_t nameLength, std::uint32_t valueLength, bool binding);
  static constexpr size_t kMaxBlocks = (size_t{1} << 32) / kBlocksPlace;
  static_assert(kMaxTextBytes <= kBlocksPlace);
  static constexpr size_t kRecordsPerChunk = kLargeBlockBytes / sizeof(Packed);
  static constexpr size_t kBlockBytes = kLargeBlockBytes;

  std::vector<LargeBlock<Packed>> chunks_;
  // The texts, in blocks that never move once made.
  struct Block {
    LargeBlock<char> bytes;
    size_t size = 0, capacity = 0;
  };
  std::vector<Block> blocks_;
  size_t count_ = 0;
  size_t textBytes_ = 0;
  bool cut_ = false;
  std::vector<std::pair<Text, Text>> modules_;
};

}  // namespace kyps
