#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/runtime/int_range.h"

namespace engine {

class FolderLock;
class Runtime;
struct PreferenceDatabase;
struct PreferenceRow;

// The player's saved progress: 32-bit integers and strings by key, kept in one SQLite file
// (prefs.sqlite3) in the data folder. Every write is its own durable transaction: once a Set
// returns true the value survives the process being killed or the power failing. Writes that
// belong together (a price paid and what it bought) go in one Transaction: all of them or none.
//
// Nothing here throws or crashes on bad storage. A damaged file is kept aside under a new name
// and reported; a folder that cannot be used leaves the store in memory, with an error saying
// that progress will not be saved; a failed write is reported and returns false.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Starts in memory; Open moves the store onto a file.
  PreferenceStore();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The user's data folder for the game (SDL's preference path, created if missing), or an
  // empty path, with a warning, when the platform has none. Needs no SDL_Init.
  static std::filesystem::path DefaultDataDir();

  // Opens <dir>/prefs.sqlite3, creating the folder and the file when missing. A file that is
  // not a database, fails its integrity check or has a foreign layout is renamed to
  // prefs.sqlite3.corrupt-<UTC time> (with its -wal and -shm) and a new one is started; a sound
  // file beside a log that is not its own keeps its rows, only the log is put aside.
  // The store holds the folder while it is open (prefs.lock): a second store on it, in another
  // copy of the game, plays from what is saved there in memory and saves nothing, saying so once.
  // Returns false when no file could be used; the store then runs in memory.
  bool Open(const std::filesystem::path& dir);
  bool IsPersistent() const { return !filePath_.empty(); }
  // The file in use; empty while in memory.
  const std::filesystem::path& filePath() const { return filePath_; }

  // When set, every successful write is traced as {"ev":"pref","key":...,"value":...} with the
  // value as stored (a number or a string; null for a deleted key). Not owned.
  void AttachRuntime(Runtime* runtime) { runtime_ = runtime; }

  // A key that is absent reads as the default. A key holding the other type also reads as the
  // default, and is reported once.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  // A stored counter: an int outside range is reported once, naming the key, and read as the
  // nearest value inside it; the stored value itself stays until the key is written again.
  std::int32_t GetIntInRange(std::string_view key, std::int32_t defaultValue, IntRange range) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  // Each returns true once the change is on disk (or in memory, when not persistent).
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);

  // Groups the writes made while it is open into one durable transaction: they are on disk
  // together once Commit returns true, or none of them is, whatever happens in between (a
  // failed write, a failed commit, the process being killed, the group ending without Commit).
  // While it is open each Set and DeleteKey reads back at once and returns whether it was taken
  // into the group; each is traced on its own, in order, when the group is committed. A group
  // opened inside another joins it: the outer one commits everything.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    // Rolls back whatever was not committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // True once every write of the group is on disk; a failure is reported and rolled back.
    bool Commit();

   private:
    PreferenceStore* store_;
    bool ended_ = false;
  };

 private:
  // What one write of an open group traces once the group is committed.
  struct PendingTrace {
    std::string key;
    std::variant<std::monostate, std::int32_t, std::string> value;  // monostate: deleted
  };

  void BeginGroup();
  bool EndGroup(bool commit);
  bool Exec(const char* sql);
  // Traces a write now, or when its group commits.
  void TraceWrite(std::string_view key, decltype(PendingTrace::value) value);
  // False (reported) for a write that comes after a failure in its group: it must not be
  // committed on its own.
  bool GroupTakes(std::string_view key) const;

  // A stored row; Unreadable when its type tag does not match its value.
  struct Stored {
    enum class Kind { Int, String, Unreadable } kind;
    std::int64_t number = 0;
    std::string text;
  };

  static bool IsInt32(const Stored& stored);
  std::optional<Stored> Lookup(std::string_view key) const;
  bool Write(std::string_view key, std::variant<std::int32_t, std::string_view> value);
  // Copies the readable rows of a damaged file (kept aside) into the new one; how many.
  std::size_t CarryOver(const std::filesystem::path& damaged);
  std::size_t CarryRows(const std::vector<PreferenceRow>& rows);
  // The folder is held by another store: its saved rows in memory, reported once.
  bool PlayFromFolderInUse(const std::filesystem::path& file);
  // Names each row whose value does not match its type tag (a hand-edited or half-foreign file).
  void ReportBadRows();
  bool FallBackToMemory(const std::filesystem::path& file, const std::string& reason);
  void ReportBadRead(std::string_view key, const Stored& stored, std::string_view wanted) const;
  std::string Where() const;

  std::unique_ptr<FolderLock> folderLock_;  // declared first: let go after the file is closed
  std::unique_ptr<PreferenceDatabase> database_;
  std::filesystem::path filePath_;
  Runtime* runtime_ = nullptr;
  mutable std::unordered_set<std::string> reportedKeys_;  // bad reads already reported

  // The open group of writes: how many Transactions are nested in it, whether any part of it
  // failed (it will be rolled back), and what it traces once committed.
  int groupDepth_ = 0;
  bool groupFailed_ = false;
  bool groupBegun_ = false;
  std::vector<PendingTrace> groupTrace_;
};

}  // namespace engine
