/*
 * Stores trace records compactly. Name and value texts go one after the other into large text
 * blocks, fixed Packed records go into chunks, and each module name and kind pair is numbered
 * once. Integers are kept as variable-length bytes and turned back into decimal text only when
 * read. Once a limit on records, text bytes or blocks is reached, the record is dropped and cut_
 * is set.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tables/trace.h"
#include "text/bytes.h"
#include "text/integer_text.h"

namespace kyps {

int TraceLog::moduleNumber(std::string_view name, std::string_view kind)
{
  // The search is linear, so the same name and kind always get the same number, in order of first
  // use.
  for (size_t i = 0; i < modules_.size(); ++i)
    if (modules_[i].first == name && modules_[i].second == kind) return static_cast<int>(i);
  modules_.emplace_back(Text(name), Text(kind));
  return static_cast<int>(modules_.size()) - 1;
}

void TraceLog::appendInNewRoom(int line, int module, std::string_view name, std::string_view value,
                               std::uint32_t valueLength, bool binding)
{
  const size_t bytes = name.size() + value.size();
  const size_t textBytes = textBytesBefore_ + static_cast<size_t>(text_ - blockStart_);
  // operator[] reads the module as moduleAndBinding / 2 and the binding as its low bit, so module
  // numbers are kept below UINT16_MAX / 2.
  const bool fits = name.size() <= UINT16_MAX && module >= 0 && module < UINT16_MAX / 2;
  if (count_ >= kMaxRecords || textBytes + bytes > kMaxTextBytes || !fits) {
    cut_ = true;
    return;
  }
  if (!text_ || bytes > static_cast<size_t>(textEnd_ - text_)) {
    if (blocks_.size() == kMaxBlocks) {
      cut_ = true;
      return;
    }
    // A new block holds at least this record, so a name and its value are never split across
    // blocks; the block's end is capped so that the total text stays within kMaxTextBytes.
    const size_t capacity = std::max(kBlockBytes, bytes);
    blocks_.push_back(MakeLargeBlock<char>(capacity, !blocks_.empty()));  // a short run fills part of the first
    textBytesBefore_ = textBytes;
    blockStart_ = text_ = blocks_.back().get();
    textEnd_ = text_ + std::min(capacity, kMaxTextBytes - textBytes);
    // operator[] divides a record's place by kBlocksPlace to find its block, so each block's
    // places start at its index times kBlocksPlace.
    placeBase_ = static_cast<std::uint32_t>((blocks_.size() - 1) * kBlocksPlace);
  }
  if (record_ == recordEnd_) {
    chunks_.push_back(MakeLargeBlock<Packed>(kRecordsPerChunk, !chunks_.empty()));
    record_ = chunks_.back().get();
    recordEnd_ = record_ + std::min(kRecordsPerChunk, kMaxRecords - count_);
  }
  put(line, module, name, value, valueLength, binding);
}

namespace {

std::int64_t unpackInteger(const char* in)
{
  std::uint64_t n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*in++);
    n |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
  // Seven bits per byte, low bits first, and the high bit set on every byte but the last; the sign
  // then comes back from the low bit. Byte 0x05 gives 5, which decodes to -3, and bytes 0x80 0x01
  // give 128, which decodes to 64.
  return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
}

}  // namespace

void TraceLog::appendIntegerInNewRoom(int line, int module, std::string_view name, std::int64_t value,
                                      bool binding)
{
  if (refusedAll()) return;
  char packed[32];  // ten at most: the room keeps the compiler from seeing a copy past the end
  const std::string_view bytes(packed, packInteger(value, packed));
  const std::uint32_t length = kIntegerValue | static_cast<std::uint32_t>(bytes.size());
  // put is tried first; only when it fails does the slow path check the limits and open new room.
  if (!put(line, module, name, bytes, length, binding)) appendInNewRoom(line, module, name, bytes, length, binding);
}

TptSym TraceLog::operator[](size_t i) const
{
  const Packed& p = chunks_.at(i / kRecordsPerChunk)[i % kRecordsPerChunk];
  const char* text = blocks_[p.place / kBlocksPlace].get() + p.place % kBlocksPlace;
  TptSym r;
  r.line = p.line;
  const auto& module = modules_.at(p.moduleAndBinding / 2u);
  r.moduleName = module.first;
  r.moduleKind = module.second;
  r.name.assign(text, p.nameLength);
  // kIntegerValue in valueLength marks a packed integer, which is rebuilt here as decimal text.
  if (p.valueLength & kIntegerValue) {
    r.value.assign(IntegerText(unpackInteger(text + p.nameLength)).view());
  } else {
    r.value.assign(text + p.nameLength, p.valueLength);
  }
  r.binding = (p.moduleAndBinding & 1u) != 0;
  return r;
}

void TraceLog::clear()
{
  chunks_.clear();
  blocks_.clear();
  count_ = 0;
  cut_ = false;
  record_ = recordEnd_ = nullptr;
  blockStart_ = text_ = textEnd_ = nullptr;
  placeBase_ = 0;
  textBytesBefore_ = 0;
  // Module numbers restart as well, so records and modules are cleared together.
  modules_.clear();
}

}  // namespace kyps
