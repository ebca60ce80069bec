#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/result.h"

// The SQLite side of the preference store: opening and checking the file, the schema, and
// moving a damaged file aside. Only preference_store.cpp uses it.
namespace engine {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

// An open, checked preference database with its prepared statements.
struct PreferenceDatabase {
  std::unique_ptr<sqlite3, SqliteCloser> db;  // first member: closed after the statements
  SqliteStatement select;                     // ?1 key -> kind, value
  SqliteStatement upsert;                     // ?1 key, ?2 kind ('int' | 'string'), ?3 value
  SqliteStatement erase;                      // ?1 key
};

struct OpenedDatabase {
  std::unique_ptr<PreferenceDatabase> database;  // null when opening failed
  bool damaged = false;  // the file's content is bad (move it aside), not just unusable here
  std::string reason;    // why opening failed
};

OpenedDatabase OpenPreferenceFile(const std::filesystem::path& file);
OpenedDatabase OpenPreferenceMemory();

// One well-formed row of a preference file.
struct PreferenceRow {
  std::string key;
  std::variant<std::int32_t, std::string> value;
};

// The well-formed rows that can still be read from a damaged preference file of this game (its
// id and layout version are checked first; a foreign file gives none). They are read from a copy
// of the file and its log, so the file itself stays as it is. Reading stops at the first damaged
// page: what comes before it is kept.
std::vector<PreferenceRow> ReadReadableRows(const std::filesystem::path& file);

// The well-formed rows of a sound preference file that another process may be using (read in
// one snapshot through SQLite's own locking, the file untouched). Empty for a foreign file.
std::vector<PreferenceRow> ReadRowsInUse(const std::filesystem::path& file);

// Whether the main file alone, without the -wal beside it, is a sound preference file of this
// game: a log from another database makes a sound file look damaged.
bool IsSoundWithoutLog(const std::filesystem::path& file);

// Holds a save folder for one store at a time: an advisory lock on prefs.lock in the folder, let
// go when the store closes or its process ends (a killed game leaves nothing held).
class FolderLock {
 public:
  static constexpr const char* kFileName = "prefs.lock";
  // Taken: held() is true. Held by someone else: heldElsewhere() is true. A folder where no
  // lock file can be made holds nothing, and the store goes on as it would without the lock.
  explicit FolderLock(const std::filesystem::path& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  bool heldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

// Renames the -wal and -shm beside file (and not the file) to <file>.corrupt-<UTC time>[-n]-wal
// and -shm; returns the log's new name.
Result<std::filesystem::path> MoveLogAside(const std::filesystem::path& file);

// Renames file and its -wal and -shm to <file>.corrupt-<UTC time>[-n]...; returns the new name
// of the main file. Nothing is ever deleted.
Result<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file);

}  // namespace engine
