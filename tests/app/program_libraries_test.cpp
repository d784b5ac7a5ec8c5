#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace hollin::app {
namespace {

// Reads `count` records of T at `offset` of the file; fewer when it is shorter.
template <class T>
std::vector<T> ReadAt(std::ifstream& file, std::size_t offset, std::size_t count) {
  std::vector<T> records(count);
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(reinterpret_cast<char*>(records.data()), static_cast<std::streamsize>(count * sizeof(T)));
  records.resize(static_cast<std::size_t>(file.gcount()) / sizeof(T));
  return records;
}

// The shared libraries the program names for the loader (its DT_NEEDED entries), read from its ELF
// file: what every start loads and relocates before main.
std::vector<std::string> NeededLibraries(const std::string& program) {
  std::ifstream file(program, std::ios::binary);
  const auto header = ReadAt<Elf64_Ehdr>(file, 0, 1);
  if (header.empty() || std::memcmp(header[0].e_ident, ELFMAG, SELFMAG) != 0) return {"(not an ELF file)"};
  const auto segments = ReadAt<Elf64_Phdr>(file, header[0].e_phoff, header[0].e_phnum);
  // Addresses in the dynamic section are virtual; the loadable segments say where they lie in the file.
  const auto offsetOf = [&](Elf64_Addr address) -> std::size_t {
    for (const auto& segment : segments) {
      if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
          address < segment.p_vaddr + segment.p_filesz)
        return segment.p_offset + (address - segment.p_vaddr);
    }
    return 0;
  };
  std::vector<Elf64_Dyn> entries;
  for (const auto& segment : segments) {
    if (segment.p_type == PT_DYNAMIC)
      entries = ReadAt<Elf64_Dyn>(file, segment.p_offset, segment.p_filesz / sizeof(Elf64_Dyn));
  }
  std::size_t strings = 0;
  std::size_t stringsSize = 0;
  for (const auto& entry : entries) {
    if (entry.d_tag == DT_STRTAB) strings = offsetOf(entry.d_un.d_ptr);
    if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
  }
  const auto table = ReadAt<char>(file, strings, stringsSize);
  std::vector<std::string> needed;
  for (const auto& entry : entries) {
    if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < table.size())
      needed.emplace_back(table.data() + entry.d_un.d_val);
  }
  return needed;
}

TEST(ProgramLibrariesTest, TheGameLinksNoWindowSoundHttpOrPostgresLibraryThatAHeadlessStartWouldLoad) {
  const auto needed = NeededLibraries(HOLLIN_EXECUTABLE);
  ASSERT_TRUE(std::find(needed.begin(), needed.end(), "libc.so.6") != needed.end())
      << "the program's libraries were not read";
  // Each is opened at run time only when asked for: the window and sound module, the HTTP module
  // for a hollin-server, libpq for a PostgreSQL store.
  for (const char* library :
       {"libSDL2", "libhollin_desktop_sdl", "libcpp-httplib", "libssl", "libpq", "libhollin_cloud_http"}) {
    for (const std::string& name : needed) {
      EXPECT_FALSE(name.starts_with(library)) << HOLLIN_EXECUTABLE << " names " << name;
    }
  }
}

}  // namespace
}  // namespace hollin::app
