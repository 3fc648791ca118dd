#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tables/trace.h"
#include "text/bytes.h"
#include "text/integer_text.h"

namespace kyps {

int TraceLog::moduleNumber(std::string_view name, std::string_view kind)
{
  for (size_t i = 0; i < modules_.size(); ++i)
    if (modules_[i].first == name && modules_[i].second == kind) return static_cast<int>(i);
  modules_.emplace_back(Text(name), Text(kind));
  return static_cast<int>(modules_.size()) - 1;
}

char* TraceLog::room(int module, size_t nameLength, size_t bytes)
{
  const bool fits = nameLength <= UINT16_MAX && module >= 0 && module < UINT16_MAX / 2;
  if (count_ >= kMaxRecords || textBytes_ + bytes > kMaxTextBytes || !fits) {
    cut_ = true;
    return nullptr;
  }
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < bytes) {
    if (blocks_.size() == kMaxBlocks) {
      cut_ = true;
      return nullptr;
    }
    const size_t capacity = std::max(kBlockBytes, bytes);
    blocks_.push_back({MakeLargeBlock<char>(capacity), 0, capacity});
  }
  if (count_ / kRecordsPerChunk == chunks_.size()) chunks_.push_back(MakeLargeBlock<Packed>(kRecordsPerChunk));
  textBytes_ += bytes;
  Block& block = blocks_.back();
  char* at = block.bytes.get() + block.size;
  block.size += bytes;
  return at;
}

// The record of the texts room() gave last.
void TraceLog::record(int line, int module, size_t nameLength, std::uint32_t valueLength, bool binding)
{
  const Block& block = blocks_.back();
  const size_t bytes = nameLength + (valueLength & ~kIntegerValue);
  chunks_[count_ / kRecordsPerChunk][count_ % kRecordsPerChunk] = {
      static_cast<std::uint32_t>((blocks_.size() - 1) * kBlocksPlace + block.size - bytes), valueLength, line,
      static_cast<std::uint16_t>(nameLength), static_cast<std::uint16_t>(module * 2 + (binding ? 1 : 0))};
  ++count_;
}

void TraceLog::append(int line, int module, std::string_view name, std::string_view value, bool binding)
{
  char* at = room(module, name.size(), name.size() + value.size());
  if (!at) return;
  PutBytes(at, name);
  PutBytes(at + name.size(), value);
  record(line, module, name.size(), static_cast<std::uint32_t>(value.size()), binding);
}

namespace {

// An integer in as few bytes as its size needs: zigzag (small negatives
// small too), then seven bits a byte, the last byte's high bit clear. A
// loop's values take one to three bytes instead of eight.
size_t packInteger(std::int64_t value, char* out)
{
  auto n = (static_cast<std::uint64_t>(value) << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0);
  size_t k = 0;
  for (; n >= 0x80; n >>= 7) out[k++] = static_cast<char>(n | 0x80);
  out[k++] = static_cast<char>(n);
  return k;
}

std::int64_t unpackInteger(const char* in)
{
  std::uint64_t n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*in++);
    n |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
  return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
}

}  // namespace

void TraceLog::appendInteger(int line, int module, std::string_view name, std::int64_t value, bool binding)
{
  char packed[10];
  const size_t length = packInteger(value, packed);
  char* at = room(module, name.size(), name.size() + length);
  if (!at) return;
  PutBytes(at, name);
  std::memcpy(at + name.size(), packed, length);
  record(line, module, name.size(), kIntegerValue | static_cast<std::uint32_t>(length), binding);
}

TptSym TraceLog::operator[](size_t i) const
{
  const Packed& p = chunks_.at(i / kRecordsPerChunk)[i % kRecordsPerChunk];
  const char* text = blocks_[p.place / kBlocksPlace].bytes.get() + p.place % kBlocksPlace;
  TptSym r;
  r.line = p.line;
  const auto& module = modules_.at(p.moduleAndBinding / 2u);
  r.moduleName = module.first;
  r.moduleKind = module.second;
  r.name.assign(text, p.nameLength);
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
  textBytes_ = 0;
  cut_ = false;
  modules_.clear();
}

}  // namespace kyps
