#pragma once
// The index that finds a name's row of the variables table without scanning
// it: one per active module activation.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "../text/codec.h"

namespace kyps {

struct TQuickSym {
  TQuickSym() = default;
  // Made in place in the lists, by every compiler.
  TQuickSym(std::string_view n, int r) : name(n), row(r) {}

  Text name;    // accent-stripped capitals; entry 0 of a list: the module's name
  int row = 0;  // row of symtable2; entry 0 of a list: how many entries follow
};

struct TQuickSymArr {
  // Entries 1..n: the activation's names, sorted by QuickSort once the body starts.
  std::vector<TQuickSym> names;
  // Entries 1..n: one per array, its last element ("Π[2,3]"), whose indexes are its sizes.
  std::vector<TQuickSym> arrays;
  // A number of this activation alone, given when something first keeps a
  // row found through it (0 until then): kept rows are valid while the
  // activation and its name list stay the same.
  mutable std::uint64_t serial = 0;
  // Once ΑΡΧΗ has completed the index: a number that the module's
  // activations whose rows came from the same sources at the same distances
  // from their header row share (a name is at the same distance in each,
  // with the same type), and that header row. 0 and -1 until then.
  std::uint64_t layout = 0;
  int frameRow = -1;
};

// One TQuickSymArr per activation, the main program's first. A level given
// up when its activation returns keeps its lists' storage for the next
// activation at that depth.
class TQuickSymBranch {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  TQuickSymArr& operator[](size_t i) { return levels_[i]; }
  const TQuickSymArr& operator[](size_t i) const { return levels_[i]; }
  TQuickSymArr& at(size_t i)
  {
    if (i >= size_) throw std::out_of_range("no such index level");
    return levels_[i];
  }
  TQuickSymArr& back() { return levels_[size_ - 1]; }
  // A new innermost level, its lists empty but for their entries 0.
  TQuickSymArr& push()
  {
    if (size_ == levels_.size()) levels_.emplace_back().names.reserve(8);  // a module's few names at once
    TQuickSymArr& level = levels_[size_++];
    level.names.resize(1);
    level.arrays.resize(1);
    level.serial = 0;
    level.layout = 0;
    level.frameRow = -1;
    return level;
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }

 private:
  std::vector<TQuickSymArr> levels_;
  size_t size_ = 0;
};

}  // namespace kyps
