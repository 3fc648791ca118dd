#include <algorithm>
#include <cstring>

#include "tables/trace.h"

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
  if (count_ >= kMaxRecords || textBytes_ + bytes > kMaxTextBytes) {
    cut_ = true;
    return;
  }
  textBytes_ += bytes;
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < bytes) {
    const size_t capacity = std::max(kBlockBytes, bytes);
    blocks_.push_back({MakeLargeBlock<char>(capacity), 0, capacity});
  }
  Block& block = blocks_.back();
  const auto offset = static_cast<std::uint32_t>(block.size);
  for (const std::string_view part : {name, value}) {
    if (part.empty()) continue;  // an empty view may have no bytes at all
    std::memcpy(block.bytes.get() + block.size, part.data(), part.size());
    block.size += part.size();
  }
  const size_t chunk = count_ / kRecordsPerChunk;
  if (chunk == chunks_.size()) chunks_.push_back(MakeLargeBlock<Packed>(kRecordsPerChunk));
  chunks_[chunk][count_ % kRecordsPerChunk] = {static_cast<std::uint32_t>(blocks_.size() - 1),
                                               offset,
                                               static_cast<std::uint32_t>(name.size()),
                                               static_cast<std::uint32_t>(value.size()),
                                               line,
                                               static_cast<std::uint32_t>(module) * 2 + (binding ? 1u : 0u)};
  ++count_;
}

TptSym TraceLog::operator[](size_t i) const
{
  const Packed& p = chunks_.at(i / kRecordsPerChunk)[i % kRecordsPerChunk];
  const char* block = blocks_[p.block].bytes.get();
  TptSym r;
  r.line = p.line;
  const auto& module = modules_.at(p.moduleAndBinding / 2);
  r.moduleName = module.first;
  r.moduleKind = module.second;
  r.name.assign(block + p.offset, p.nameLength);
  r.value.assign(block + p.offset + p.nameLength, p.valueLength);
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
