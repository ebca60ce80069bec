/*
 * Keeps typed key/value preferences in an SQLite database and always tries to leave the session
 * with a usable one: the file when it can be locked and opened, otherwise an in-memory copy filled
 * with the rows that could be read. Reads go through Lookup, which checks the stored tag against
 * the SQLite type, and the getters turn a missing or unsuitable row into a default. Int and string
 * saves go through Write, alone or inside a nested group that commits or rolls back as one. The
 * set reportedKeys_ is shared by reading, writing and opening, so a bad key is not logged on every
 * read.
 */
#include "platform/store/preference_store.h"

#include <SDL.h>
#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Binds text by pointer and length (keys and values may hold any bytes). An empty view may
// have a null data pointer, which SQLite would store as NULL, so it gets "" instead.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the caller's pointer instead of copying, so the text must stay
  // alive until the bindings are cleared.
  sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

// Leaves a statement ready for its next use and releases its read snapshot.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    // Resetting alone keeps the bindings, so this drops the borrowed pointers before the caller's
    // text can go away.
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

// Only a hand-edited file can hold an int beyond 32 bits; it is as unreadable as a string.
bool PreferenceStore::IsInt32(const Stored& stored) {
  // The kind is tested first because number means something only for an int. A stored 3000000000
  // is of kind Int but above 2147483647, so it is refused here.
  return stored.kind == Stored::Kind::Int &&
         stored.number >= std::numeric_limits<std::int32_t>::min() &&
         stored.number <= std::numeric_limits<std::int32_t>::max();
}

// The store starts in memory, so reads and writes work before Open is called. If even that fails,
// database_ stays null: reads give defaults and writes return false.
PreferenceStore::PreferenceStore() : database_(OpenPreferenceMemory().database) {
  if (!database_) log::Error("cannot start the in-memory preference store");
}

PreferenceStore::~PreferenceStore() = default;

// An empty path means SDL could offer no folder.
fs::path PreferenceStore::DefaultDataDir() {
  char* path = SDL_GetPrefPath("Vantrel", "vantrel");
  if (!path) {
    log::Warning("no user data folder on this system: {}", SDL_GetError());
    return {};
  }
  // The path copies the characters first, because SDL allocated the string and it is freed on the
  // next line.
  fs::path dir(path);
  SDL_free(path);
  return dir;
}

// Returns true only when preferences will be saved to the file in dir. On false the session goes
// on in memory, with whatever could be read from that folder. The order matters: the lock is tried
// before the file is opened, so no file is moved aside while another copy of the game is known to
// be using it.
bool PreferenceStore::Open(const fs::path& dir) {
  const fs::path file = dir / kFileName;
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    return FallBackToMemory(
        file, fmt::format("cannot create the folder {}: {}", dir.string(), error.message()));
  }

  database_.reset();  // nothing of an earlier file stays open while this one is checked
  folderLock_.reset();
  // One store saves into a folder at a time: two games writing the same keys from their own
  // balances and counters would each undo what the other saved.
  auto lock = std::make_unique<FolderLock>(dir);
  if (lock->heldElsewhere()) return PlayFromFolderInUse(file);
  folderLock_ = std::move(lock);

  OpenedDatabase opened = OpenPreferenceFile(file);
  if (opened.damaged && fs::exists(file.string() + "-wal", error) && IsSoundWithoutLog(file)) {
    // The file is sound and the log beside it is not its own (another database's): the log
    // goes aside and the file is read as it is.
    const std::string damage = opened.reason;
    // The reason was copied above because this assignment clears it.
    opened = {};
    const Result<fs::path> aside = MoveLogAside(file);
    if (!aside) return FallBackToMemory(file, damage + "; " + aside.error());
    log::Error(
        "the log beside the preference file {} does not belong to it ({}); kept it as {} and read "
        "the file without it",
        file.string(), damage, aside.value().string());
    // The new result goes through the same checks below, so a file that still counts as damaged is
    // moved aside as well.
    opened = OpenPreferenceFile(file);
  }
  if (opened.damaged) {
    const std::string damage = opened.reason;
    opened = {};  // closed before it is renamed
    const Result<fs::path> aside = MoveDamagedFileAside(file);
    if (!aside) return FallBackToMemory(file, damage + "; " + aside.error());
    opened = OpenPreferenceFile(file);
    if (!opened.database) return FallBackToMemory(file, opened.reason);
    database_ = std::move(opened.database);
    filePath_ = file;
    reportedKeys_.clear();
    // The rows are written through database_, so the new file has to be in place before this call.
    // If they cannot all be copied, the count is 0 and the new file simply starts empty.
    const std::size_t carried = CarryOver(aside.value());
    log::Error("the preference file {} is damaged ({}); kept it as {} and started a new one{}",
               file.string(), damage, aside.value().string(),
               carried == 0
                   ? std::string()
                   : fmt::format(" with the {} preferences that could still be read", carried));
    return true;
  }
  if (!opened.database) return FallBackToMemory(file, opened.reason);

  database_ = std::move(opened.database);
  filePath_ = file;
  reportedKeys_.clear();
  // Needed only on this path: a newly started file holds nothing but the well-formed rows just
  // carried over.
  ReportBadRows();
  return true;
}

// Open has already dropped the earlier database and lock, so this only fills a memory store. It
// reads with ReadRowsInUse because the other process may be writing at the same moment.
bool PreferenceStore::PlayFromFolderInUse(const fs::path& file) {
  database_ = OpenPreferenceMemory().database;
  filePath_.clear();
  reportedKeys_.clear();
  const std::size_t carried = database_ ? CarryRows(ReadRowsInUse(file)) : 0;
  log::Error(
      "the save folder {} is in use by another copy of the game: this session plays on from the "
      "{} preferences saved there, and its progress will NOT be saved",
      file.parent_path().string(), carried);
  return false;
}

std::size_t PreferenceStore::CarryOver(const fs::path& damaged) {
  return CarryRows(ReadReadableRows(damaged));
}

// Returns how many rows were copied, which is either all or 0. With three rows of which the third
// fails, the early return destroys the transaction, the first two are rolled back, and the result
// is 0.
std::size_t PreferenceStore::CarryRows(const std::vector<PreferenceRow>& rows) {
  if (rows.empty()) return 0;
  // All of them or none: a half-copied save would be worse than a clear new start.
  Transaction copy(*this);
  for (const PreferenceRow& row : rows) {
    const bool taken = std::visit(
        [&](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            return Write(row.key, std::string_view(value));
          } else {
            return Write(row.key, value);
          }
        },
        row.value);
    if (!taken) return 0;
  }
  return copy.Commit() ? rows.size() : 0;
}

// Looks only for a tag that disagrees with the SQLite type. An int beyond 32 bits passes this
// query and is reported on its first read instead.
void PreferenceStore::ReportBadRows() {
  // Each bad row is named once, here; reading its key gives the default without a second report.
  constexpr int kNamedRows = 20;
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(database_->db.get(),
                     "SELECT key, kind, typeof(value) FROM prefs WHERE NOT ("
                     "(kind = 'int' AND typeof(value) = 'integer') OR "
                     "(kind = 'string' AND typeof(value) = 'text'))",
                     -1, &raw, nullptr);
  // Owned before the null check, so the statement is finalized on every way out.
  const SqliteStatement select(raw);
  if (!raw) return;
  int bad = 0;
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // The byte count is asked for after the text, since it then describes the UTF-8 form just
    // fetched, and it keeps keys with embedded zero bytes whole.
    const std::string name =
        key ? std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0))) : "";
    reportedKeys_.insert(name);
    // Rows past the limit are still counted and their keys remembered. With 23 bad rows, 20 are
    // named and the closing line says 3 more.
    if (++bad > kNamedRows) continue;
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    const auto* held = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
    log::Error(
        "preference '{}' in {} is tagged '{}' but holds {}; it reads as its default until the "
        "game saves it again (every other preference is kept)",
        name, filePath_.string(), kind ? kind : "", held ? held : "nothing");
  }
  if (bad > kNamedRows) {
    log::Error("{} more preferences in {} hold values of the wrong type", bad - kNamedRows,
               filePath_.string());
  }
}

bool PreferenceStore::FallBackToMemory(const fs::path& file, const std::string& reason) {
  database_ = OpenPreferenceMemory().database;
  // Nothing will be saved to the folder in this session, so its lock is let go.
  folderLock_.reset();
  filePath_.clear();
  reportedKeys_.clear();
  // A file that can be read but not written (read-only, locked, or damaged and impossible to
  // move aside) still holds the player's progress: the session plays on from it.
  std::error_code error;
  // Without a memory database there is nowhere to copy to, so the file is not read at all. Passing
  // error makes exists return false instead of throwing.
  const std::size_t carried = database_ && fs::exists(file, error) ? CarryOver(file) : 0;
  log::Error("cannot use the preference file {}: {}. Progress will NOT be saved in this session{}.",
             file.string(), reason,
             carried == 0
                 ? std::string()
                 : fmt::format(" (playing on with the {} preferences read from it)", carried));
  return false;
}

std::string PreferenceStore::Where() const {
  return IsPersistent() ? filePath_.string() : std::string("the in-memory preference store");
}

// An empty result means there is no row or the read failed. A row whose tag and type disagree
// still comes back, as Unreadable, so callers can tell it from a missing key.
std::optional<PreferenceStore::Stored> PreferenceStore::Lookup(std::string_view key) const {
  if (!database_) return std::nullopt;
  sqlite3_stmt* select = database_->select.get();
  const ResetOnExit reset{select};
  BindText(select, 1, key);
  const int code = sqlite3_step(select);
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) {
    // insert reports whether the key was new, so a read that keeps failing is logged once until
    // the key is written again.
    if (reportedKeys_.insert(std::string(key)).second) {
      log::Error("cannot read preference '{}' from {}: {}", key, Where(),
                 sqlite3_errmsg(database_->db.get()));
    }
    return std::nullopt;
  }

  const auto* tag = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
  const std::string_view kind = tag ? tag : "";
  // The type is read before the value is fetched as text, because SQLite leaves the type undefined
  // after a conversion.
  const int type = sqlite3_column_type(select, 1);
  Stored stored{Stored::Kind::Unreadable, 0, {}};
  if (kind == "int" && type == SQLITE_INTEGER) {
    stored.kind = Stored::Kind::Int;
    stored.number = sqlite3_column_int64(select, 1);
  } else if (kind == "string" && type == SQLITE_TEXT) {
    stored.kind = Stored::Kind::String;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    // Copied out here because the column pointer stops being valid when the statement is reset on
    // return.
    stored.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
  }
  return stored;
}

void PreferenceStore::ReportBadRead(std::string_view key, const Stored& stored,
                                    std::string_view wanted) const {
  // Keys already named by ReportBadRows are in the set too, so they stay quiet here.
  if (!reportedKeys_.insert(std::string(key)).second) return;
  const char* held = stored.kind == Stored::Kind::Int      ? "an int"
                     : stored.kind == Stored::Kind::String ? "a string"
                                                           : "an unreadable value";
  log::Error("preference '{}' in {} holds {}, read as {}; using the default", key, Where(), held,
             wanted);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const std::optional<Stored> stored = Lookup(key);
  if (!stored) return defaultValue;
  if (!IsInt32(*stored)) {
    ReportBadRead(key, *stored, "a 32-bit int");
    return defaultValue;
  }
  return static_cast<std::int32_t>(stored->number);
}

// The default is clamped as well, so a caller's default outside the range is not returned as it
// stands. With a range of 0..100, a stored 250 plays as 100 while the row keeps 250.
std::int32_t PreferenceStore::GetIntInRange(std::string_view key, std::int32_t defaultValue,
                                            IntRange range) const {
  const std::optional<Stored> stored = Lookup(key);
  if (!stored) return range.Clamp(defaultValue);
  if (!IsInt32(*stored)) {
    ReportBadRead(key, *stored, "a 32-bit int");
    return range.Clamp(defaultValue);
  }
  if (range.Contains(stored->number)) return static_cast<std::int32_t>(stored->number);
  const std::int32_t played = range.Clamp(stored->number);
  if (reportedKeys_.insert(std::string(key)).second) {
    log::Warning(
        "preference '{}' in {} is {}, outside {}..{}; playing with {} (the stored value is kept "
        "until the game saves the key)",
        key, Where(), stored->number, range.min, range.max, played);
  }
  return played;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<Stored> stored = Lookup(key);
  if (!stored) return std::string(defaultValue);
  // There is no conversion between kinds: a key holding the int 5 gives the default, not the text
  // "5".
  if (stored->kind != Stored::Kind::String) {
    ReportBadRead(key, *stored, "a string");
    return std::string(defaultValue);
  }
  // The text is a member of a local, which a plain return would copy, hence the explicit move.
  return std::move(stored->text);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  // True for an unreadable row too, although the getters return the default for it.
  return Lookup(key).has_value();
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  return Write(key, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, value);
}

// Outside a group each statement runs in no explicit transaction, so each is committed (and, in
// WAL with synchronous=FULL, fsynced) before sqlite3_step returns. Inside one it waits for the
// group's COMMIT.
bool PreferenceStore::Write(std::string_view key,
                            std::variant<std::int32_t, std::string_view> value) {
  if (!database_) {
    log::Error("cannot save preference '{}': no preference store", key);
    return false;
  }
  if (!GroupTakes(key)) return false;
  sqlite3_stmt* upsert = database_->upsert.get();
  // Owns its text, since the value may be a view that is gone by the time a group's trace is sent.
  decltype(PendingTrace::value) traced;
  {
    const ResetOnExit reset{upsert};
    BindText(upsert, 1, key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      BindText(upsert, 2, "int");
      sqlite3_bind_int(upsert, 3, *number);
      traced = *number;
    } else {
      const std::string_view text = std::get<std::string_view>(value);
      BindText(upsert, 2, "string");
      BindText(upsert, 3, text);
      traced = std::string(text);
    }
    // The error text is fetched inside this block, before ResetOnExit resets the statement.
    if (sqlite3_step(upsert) != SQLITE_DONE) {
      log::Error("could not save preference '{}' to {}: {}", key, Where(),
                 sqlite3_errmsg(database_->db.get()));
      // From here GroupTakes refuses the group's later writes, and EndGroup rolls back instead of
      // committing.
      if (groupDepth_ > 0) groupFailed_ = true;
      return false;
    }
  }
  // The row is well formed now, so if the key turns bad later it deserves a new report.
  reportedKeys_.erase(std::string(key));
  TraceWrite(key, std::move(traced));
  return true;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  if (!database_) return false;
  if (!GroupTakes(key)) return false;
  sqlite3_stmt* erase = database_->erase.get();
  {
    const ResetOnExit reset{erase};
    BindText(erase, 1, key);
    if (sqlite3_step(erase) != SQLITE_DONE) {
      log::Error("could not delete preference '{}' from {}: {}", key, Where(),
                 sqlite3_errmsg(database_->db.get()));
      if (groupDepth_ > 0) groupFailed_ = true;
      return false;
    }
  }
  // Deleting a key that is not there succeeds, but nothing changed, so nothing is traced.
  if (sqlite3_changes(database_->db.get()) == 0) return true;
  reportedKeys_.erase(std::string(key));
  TraceWrite(key, std::monostate{});
  return true;
}

void PreferenceStore::TraceWrite(std::string_view key, decltype(PendingTrace::value) value) {
  // Writes in a group are held back, because a rollback must not leave traces of values that were
  // never saved.
  if (groupDepth_ > 0) {
    groupTrace_.push_back({std::string(key), std::move(value)});
    return;
  }
  if (!runtime_) return;
  // Stays JSON null for the monostate that DeleteKey passes, which is how a deletion shows in the
  // trace.
  nlohmann::json traced;
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    traced = *number;
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    traced = std::move(*text);
  }
  runtime_->Trace({{"ev", "pref"}, {"key", std::string(key)}, {"value", std::move(traced)}});
}

bool PreferenceStore::GroupTakes(std::string_view key) const {
  // groupFailed_ can still be true from an earlier group, so it counts only while one is open.
  if (groupDepth_ == 0 || !groupFailed_) return true;
  log::Error("preference '{}' is not saved: its group of writes has already failed", key);
  return false;
}

// Needs a non-null database_: BeginGroup tests it first, and EndGroup calls this only if BEGIN
// succeeded.
bool PreferenceStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(database_->db.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  log::Error("the preference store {} could not run {}: {}", Where(), sql,
             message ? message : sqlite3_errmsg(database_->db.get()));
  sqlite3_free(message);
  return false;
}

void PreferenceStore::BeginGroup() {
  // Only the outermost group opens a transaction; an inner one just raises the depth. Each call
  // needs its own EndGroup, even when BEGIN fails.
  if (groupDepth_++ > 0) return;
  groupFailed_ = false;
  groupTrace_.clear();
  // IMMEDIATE takes the write lock now, so a group never fails halfway for want of it.
  groupBegun_ = database_ && Exec("BEGIN IMMEDIATE");
  // If BEGIN failed, the group starts as failed, so its writes are refused instead of being
  // committed one by one.
  groupFailed_ = !groupBegun_;
}

bool PreferenceStore::EndGroup(bool commit) {
  if (!commit) groupFailed_ = true;  // an inner group left without Commit spoils the whole
  // For an inner group, true means only that nothing has failed so far; the outermost EndGroup
  // decides whether anything is saved.
  if (--groupDepth_ > 0) return !groupFailed_;
  bool committed = false;
  if (groupBegun_ && !groupFailed_) committed = Exec("COMMIT");
  // A failed COMMIT may leave the transaction open; SQLite ends it itself on some errors.
  if (groupBegun_ && !committed && !sqlite3_get_autocommit(database_->db.get())) Exec("ROLLBACK");
  groupBegun_ = false;
  std::vector<PendingTrace> traced = std::move(groupTrace_);
  groupTrace_.clear();
  if (!committed) {
    // A group abandoned without Commit is rolled back without this message, since its caller never
    // asked for the save.
    if (commit) {
      log::Error("a group of writes to {} did not go through; none of its writes is saved",
                 Where());
    }
    return false;
  }
  // The depth is 0 by now, so TraceWrite passes these on in the order they were written instead of
  // queueing them again.
  for (PendingTrace& write : traced) TraceWrite(write.key, std::move(write.value));
  return true;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(&store) {
  store_->BeginGroup();
}

PreferenceStore::Transaction::~Transaction() {
  // Leaving the scope early, by return or exception, rolls the group back. The store must outlive
  // the transaction.
  if (!ended_) store_->EndGroup(false);
}

bool PreferenceStore::Transaction::Commit() {
  if (ended_) return false;
  // Set before the result is known, so the destructor does not lower the depth a second time when
  // the commit fails.
  ended_ = true;
  return store_->EndGroup(true);
}

}  // namespace engine
