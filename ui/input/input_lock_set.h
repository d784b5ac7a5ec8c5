#pragma once
// The input service's held locks, each under its own id, with who holds it and since when.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace hollin {

class InputLockSet {
 public:
  struct Entry {
    std::string holder;
    double since = 0;  // real seconds since start
    bool reported = false;
  };

  uint64_t Add(std::string holder, double now);
  void Remove(uint64_t id);
  bool Contains(uint64_t id) const { return entries_.contains(id); }
  bool Empty() const { return entries_.empty(); }
  std::map<uint64_t, Entry>& Entries() { return entries_; }

  // Called after every change.
  std::function<void()> onChanged;

 private:
  std::map<uint64_t, Entry> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace hollin
