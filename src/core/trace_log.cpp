#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tables/trace.h"
#include "text/bytes.h"

namespace kyps {

int TraceLog::moduleNumber(std::string_view name, std::string_view kind)
{
  for (size_t i = 0; i < modules_.size(); ++i)
    if (modules_[i].first == name && modules_[i].second == kind) return static_cast<int>(i);
  modules_.emplace_back(Text(name), Text(kind));
  return static_cast<int>(modules_.size()) - 1;
}

void TraceLog::append(int line, int module, std::string_view name, std::string_view value, bool binding)
{
  const size_t bytes = name.size() + value.size();
  const bool fits = name.size() <= UINT16_MAX && module >= 0 && module < UINT16_MAX / 2;
  if (count_ >= kMaxRecords || textBytes_ + bytes > kMaxTextBytes || !fits) {
    cut_ = true;
    return;
  }
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < bytes) {
    if (blocks_.size() == kMaxBlocks) {
      cut_ = true;
      return;
    }
    const size_t capacity = std::max(kBlockBytes, bytes);
    blocks_.push_back({MakeLargeBlock<char>(capacity), 0, capacity});
  }
  textBytes_ += bytes;
  Block& block = blocks_.back();
  const size_t offset = block.size;
  PutBytes(block.bytes.get() + offset, name);
  PutBytes(block.bytes.get() + offset + name.size(), value);
  block.size += bytes;
  const size_t chunk = count_ / kRecordsPerChunk;
  if (chunk == chunks_.size()) chunks_.push_back(MakeLargeBlock<Packed>(kRecordsPerChunk));
  chunks_[chunk][count_ % kRecordsPerChunk] = {
      static_cast<std::uint32_t>((blocks_.size() - 1) * kBlocksPlace + offset),
      static_cast<std::uint32_t>(value.size()),
      line,
      static_cast<std::uint16_t>(name.size()),
      static_cast<std::uint16_t>(module * 2 + (binding ? 1 : 0))};
  ++count_;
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
  r.value.assign(text + p.nameLength, p.valueLength);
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
